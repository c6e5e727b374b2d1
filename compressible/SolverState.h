#pragma once
// The compressible solver's state block and its status codes.
//
// Every routine of a run reads and writes one SolverState; the model set-up rebuilds it at the
// start of each run, and after the run it holds the results that the report and the
// along-the-pipe table read until the next run (or ClearSolverArrays). Units are the working
// units: ft, ft2, psia, deg R, lbm/s, Btu/lbm. Types follow the model: Integer int16_t, Long
// int32_t, Single float, Double double, an Integer used as Boolean int16_t (-1 true, 0 false).
//
// Arrays are numbered from 1: per pipe 1..SolverPipeCount, per junction 1..SolverJunctionCount,
// per branch 1..BranchCount, per fluid 1..the number of project fluids; a per-pipe-end array is
// indexed (pipe, end) with end 1 the inlet and 2 the exit. An index outside an array throws
// kaw::RunTimeError (subscript out of range).
#include "compressible/GasProperties.h"
#include "core/RunTimeError.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kaw::compressible {

// SolverStatus: the values of SolverStatusCode. A positive value is the error number of a
// run-time failure during the set-up or the solution.
inline constexpr int16_t kStatusOk = 0;
inline constexpr int16_t kStatusFlowNotConverged = -1;
inline constexpr int16_t kStatusCancelled = -3;
inline constexpr int16_t kStatusEnergyNotConverged = -4;
inline constexpr int16_t kStatusLocalLoopFailed = -5;  // also "&Stop Solver"
inline constexpr int16_t kStatusIgnoreThisTime = -999;
// The set-up's refusal of a model (internal convection without a conductivity): the run ends
// without an outcome line, as a cancelled one does.
inline constexpr int16_t kStatusModelRefused = -3;

// IgnoreLocalConvergence.
inline constexpr int16_t kStopOnLocalConvergence = 0;
inline constexpr int16_t kAskOnLocalConvergence = 1;
inline constexpr int16_t kIgnoreLocalConvergenceAlways = 2;

inline constexpr int16_t kTrue = -1;  // an Integer used as Boolean
inline constexpr int16_t kFalse = 0;

// The state at one computed point along the pipe (single precision).
struct InternalPointResult {
    float X = 0;        // ft from the pipe inlet
    float TStatic = 0;  // deg R
    float TStag = 0;    // deg R
    float PStatic = 0;  // psia
    float PStag = 0;    // psia
    float Density = 0;  // lbm/ft3
    float Mach = 0;
    float Velocity = 0;  // ft/s
    float HStatic = 0;   // Btu/lbm
    float HStag = 0;     // Btu/lbm
    float Reynolds = 0;
    float VolumeFlow = 0;  // ft3/s
};

// A 1-based array.
template <class T>
class Array1 {
public:
    void Resize(int n) { v_.assign(static_cast<size_t>(n > 0 ? n : 0), T{}); }
    int Size() const { return static_cast<int>(v_.size()); }
    T& operator()(int i) { return v_[Index(i)]; }
    const T& operator()(int i) const { return v_[Index(i)]; }
    void Clear() { v_.clear(); }

private:
    size_t Index(int i) const {
        if (i < 1 || i > Size()) throw RunTimeError::SubscriptOutOfRange();
        return static_cast<size_t>(i - 1);
    }
    std::vector<T> v_;
};

// A 1-based two-dimensional array (i 1..Rows, j 1..Columns).
template <class T>
class Array2 {
public:
    void Resize(int rows, int columns) {
        rows_ = rows > 0 ? rows : 0;
        columns_ = columns > 0 ? columns : 0;
        v_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), T{});
    }
    // Grows the second dimension, keeping every value.
    void GrowColumns(int columns) {
        if (columns <= columns_) return;
        std::vector<T> grown(static_cast<size_t>(rows_) * static_cast<size_t>(columns), T{});
        for (int i = 0; i < rows_; ++i)
            for (int j = 0; j < columns_; ++j)
                grown[static_cast<size_t>(i) * columns + j] = v_[static_cast<size_t>(i) * columns_ + j];
        v_.swap(grown);
        columns_ = columns;
    }
    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    T& operator()(int i, int j) { return v_[Index(i, j)]; }
    const T& operator()(int i, int j) const { return v_[Index(i, j)]; }
    void Clear() { Resize(0, 0); }

private:
    size_t Index(int i, int j) const {
        if (i < 1 || i > rows_ || j < 1 || j > columns_) throw RunTimeError::SubscriptOutOfRange();
        return static_cast<size_t>(i - 1) * static_cast<size_t>(columns_) + static_cast<size_t>(j - 1);
    }
    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> v_;
};

struct SolverState {
    // --- Run control ------------------------------------------------------------------------
    int16_t SolverStatusCode = kStatusOk;
    int16_t FlowOptionIndex = 0;  // OPT_Flow: 0 mass inlet, 1 mass exit, 2 volumetric inlet, 3 volumetric exit
    int16_t IgnoreLocalConvergence = kAskOnLocalConvergence;
    bool AutoDetectLocalConvergence = true;
    int16_t SolverPipeCount = 0;
    int16_t SolverJunctionCount = 0;
    int16_t BranchCount = 0;
    int16_t MaxJunctionPipes = 0;
    int32_t IterationLimit = 5000;  // flow and energy iterations
    float FlowTolerance = 0.0001f;
    float EnergyTolerance = 0.0001f;
    float FlowRelaxation = 1.0f;
    float LengthStep = 0;                              // ft; 0 when the segment setting is a number of segments
    std::vector<InternalPointResult> InternalResults;  // elements 0..n of the last recorded pipe

    // --- Per pipe -----------------------------------------------------------------------------
    Array1<float> PipeHydraulicDiameter;  // ft; changed by the diameter driver
    Array1<float> PipeLengthFeet;         // ft; changed by the length driver
    Array1<float> PipeRoughnessFeet;      // ft; 0 hydraulically smooth; changed by the friction driver
    Array1<float> PipeFlowArea;           // ft2
    Array1<int16_t> PipeFrictionModel;    // CompressibleFrictionModel
    Array1<float> PipeTotalK;
    Array1<float> PipeCoilRatio;             // inner diameter / coil diameter (helical tubes)
    Array1<float> PipeAmbientTemperature;    // deg R: wall (isothermal) or ambient (general)
    Array1<float> PipeOutsideCoefficient;    // Btu/hr-ft2-R
    Array1<float> PipeHeatFlux;              // Btu/s-ft2
    Array1<int16_t> PipeHeatTransferModel;   // HeatTransferModelType of the pipe's record
    Array1<int16_t> PipeInternalConvection;  // the record's internal-convection flag (-1 add it)
    Array1<int16_t> PipeBranch;
    Array2<int16_t> PipeEndJunctions;  // (pipe, end): the junction at end 1, minus the junction at end 2
    Array1<double> PipeSignedFlow;     // lbm/s, the branch flow with the pipe's direction sign
    Array1<int16_t> PipeMark;          // -1 marked (the pipe where a branch choked)

    // --- Per pipe end (pipe, end) ----------------------------------------------------------------
    Array2<double> PipeEndStagnationPressure;     // psia
    Array2<double> PipeEndStagnationTemperature;  // deg R
    Array2<double> PipeEndEnthalpy;               // stagnation enthalpy, Btu/lbm
    Array2<double> PipeEndMach;
    Array2<double> PipeEndCompressibility;     // Z
    Array2<double> PipeEndIsentropicExponent;  // k
    Array2<float> PipeEndSonicSpeed;           // ft/s at the end's static state

    // --- Per junction --------------------------------------------------------------------------
    Array1<int16_t> JunctionKind;           // 2 assigned flow, 4 pressure boundary
    Array1<int16_t> JunctionBoundaryIndex;  // its record in ModelFlowBoundary or ModelPressureBoundaries
    Array1<int16_t> JunctionPipeCount;
    Array2<int16_t> JunctionPipes;               // (junction, k): -p at the pipe's inlet, +p at its exit
    Array1<int16_t> JunctionFluid;               // project fluid entering here, 0 none
    Array1<float> JunctionTemperature;           // deg R as given (static or stagnation)
    Array1<double> JunctionBoundaryPressure;     // psia as given (0 at an assigned-flow junction)
    Array1<double> JunctionBoundaryTemperature;  // deg R
    Array1<float> JunctionAssignedFlow;          // lbm/s, positive into the model, negative out of it
    Array1<float> JunctionArea;                  // ft2 for the junction's velocity (0 none)
    Array1<int16_t> JunctionFlowBranch;
    Array1<double> JunctionStagnationPressure;     // psia
    Array1<double> JunctionStagnationTemperature;  // deg R
    Array1<double> JunctionStagnationEnthalpy;     // Btu/lbm
    Array1<int16_t> JunctionBranchCount;
    Array2<int16_t> JunctionBranches;  // (junction, k): -b where branch b starts, +b where it ends

    // --- Per branch ----------------------------------------------------------------------------
    Array2<int16_t> BranchEndJunctions;  // (branch, 1 start / 2 end)
    Array2<int16_t> BranchPipes;         // (branch, position): pipes in walk order, negative against their direction
    Array1<int16_t> BranchPipeCount;
    Array1<int16_t> BranchActive;           // -1 for every branch built
    Array1<int16_t> BranchKind;             // 2 when an end is an assigned-flow junction
    Array1<int16_t> BranchChokedFlowValid;  // -1 while the choke-limited flow is current
    Array1<double> BranchResistance;        // psi/(lbm/s)^2
    Array1<double> BranchPressureRise;      // psi added to the upstream pressure
    Array1<double> PipeMassFlow;            // lbm/s, positive from end junction 1 to end junction 2
    Array1<int16_t> PipeChoked;             // -1 the branch's flow is limited by choking
    // -1 where that choke lies at a peak of the Mach number along the pipe, its exit subsonic
    Array1<int16_t> BranchChokedAlongPipe;
    Array1<int16_t> BranchFluid;
    Array2<float> BranchFluidFractions;  // (branch, fluid)

    // --- Per fluid -----------------------------------------------------------------------------
    Array1<int16_t> FluidIsSteam;
    Array1<float> FluidMolecularWeight;
    Array1<float> FluidGasConstant;                    // Btu/lbm-R
    Array1<float> FluidCriticalTemperature;            // deg R
    Array1<float> FluidCriticalPressure;               // psia
    Array1<float> FluidReferenceTemperature;           // deg R
    Array1<float> FluidReferenceEnthalpy;              // Btu/lbm
    Array1<int16_t> FluidTemperatureUnitCode;          // unit of the fluid's curves (FluidTemperatureUnit)
    Array1<PropertyPolynomial> FluidSpecificHeatPoly;  // Btu/lbm-R
    Array1<PropertyPolynomial> FluidViscosityPoly;     // lbm/ft-s
    Array1<PropertyPolynomial> FluidConductivityPoly;  // Btu/hr-ft-F
    Array1<PropertyPolynomial> FluidSonicSpeedPoly;    // ft/s
    Array1<EnthalpyTable> FluidEnthalpyTable;
};

}  // namespace kaw::compressible
