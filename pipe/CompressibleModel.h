#pragma once
// The compressible model: what the compressible pipe-sizing window writes before each run and the
// compressible solver (compressible/CompressibleSolver.h) reads. Every value is stored as typed,
// with the name of its unit beside it; the solver converts to working units. The text "None" in a
// unit field means that no value was entered (its number is then 0, or -1 where said).
//
// Numbering. The records are numbered from 1 as the model names them; the containers hold record
// n at [n - 1]: ModelPipes[0] is pipe record 1, ModelJunctions[0] the inlet junction (number 1),
// ModelJunctions[1] the exit junction (number 2). A junction's BoundaryIndex (1 or 2) names its
// element of ModelFlowBoundary (Type 2) or ModelPressureBoundaries (Type 4); PipeSigns[0] is the
// signed number of the first pipe at the boundary. Pipe(), Junction(), FlowBoundary() and
// PressureBoundary() take the 1-based numbers and throw kaw::RunTimeError (subscript out of
// range) for a number the model does not hold.
//
// Types follow the model: Integer int16_t, Single float, Double double, a flag bool.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace kaw::pipe {

// JunctionRecord.Type.
inline constexpr int16_t kAssignedFlowJunction = 2;
inline constexpr int16_t kPressureBoundaryJunction = 4;

// HeatTransferModelType.
enum HeatTransferModelType : int16_t {
    kAdiabatic = 0,
    kIsothermal = 1,
    kGeneralHeatTransfer = 2,
    kConstantHeatFlux = 3
};

// CompressibleFrictionModel.
enum CompressibleFrictionModel : int16_t {
    kCompressibleAbsoluteRoughness = 0,
    kCompressibleRelativeRoughness = 1,
    kCompressibleSmoothPipe = 2,        // "Hydraulically Smooth"
    kCompressibleExplicitFriction = 3,  // "Explicit Friction Factor": Roughness holds f itself
};

// SolutionMethod.
enum SolutionMethod : int16_t { kLumpedMethod = 1, kMachNumberMarch = 2, kLengthMarch = 3 };

// One pipe of the compressible model, fields in record order.
struct CompressiblePipeRecord {
    int16_t Number = 0;              // the pipe's number (1); the solver looks pipes up by it
    QString LengthUnits;             // unit of Length, or "None"
    bool Active = false;             // set by the window's set-up; read by nothing
    int16_t UpstreamJunction = 0;    // 1 (inlet); read by nothing
    int16_t DownstreamJunction = 0;  // 2 (exit); read by nothing
    float ID = 0;                    // inner (hydraulic) diameter in IDUnits; 0 when none
    QString IDUnits;
    float Dimension1 = 0;     // annulus outer diameter, duct flow area, coil diameter; -1 cylindrical
    QString Dimension1Units;  // an area unit for the flow area, else a length unit
    float Dimension2 = 0;     // annulus inner diameter, duct wetted perimeter; -1 cylindrical
    QString Dimension2Units;
    int16_t RoughnessType = 0;  // CompressibleFrictionModel
    float Roughness = 0;        // absolute or relative roughness, or the explicit friction factor
    QString RoughnessUnits;
    int16_t Geometry = 0;           // GeometryType (pipe/CPipe.h)
    QString Size;                   // nominal size, or "None"
    QString PipeType;               // schedule, or "None"
    float TotalLosses = 0;          // total loss factor K of the fittings
    float InitialFlow = 0;          // guess of the mass flow in InitialFlowUnits
    QString InitialFlowUnits;       // "None" (or the empty text): no guess
    int16_t HeatTransferModel = 0;  // HeatTransferModelType; -1 none selected
    float HeatTransferValue = 0;    // outside coefficient (general) or heat flux (constant flux)
    QString HeatTransferUnits;
    bool AddInternalConvection = false;  // general model: add the calculated internal coefficient
    float AmbientTemperature = 0;        // ambient (general) or fluid temperature (isothermal)
    QString AmbientTemperatureUnits;
    float Length = 0;  // in LengthUnits; 0 when none
};

struct JunctionRecord {
    int16_t Type = 0;       // kAssignedFlowJunction or kPressureBoundaryJunction
    int16_t Number = 0;     // 1 inlet, 2 exit; named in the solver's messages
    int16_t PipeCount = 0;  // pipes connected (1)
    bool IsDefined = false;
    double InitialPressure = 0;  // guess in InitialPressureUnits; the empty text: none
    QString InitialPressureUnits;
    double InitialTemperature = 0;  // guess in InitialTemperatureUnits; "None": none
    QString InitialTemperatureUnits;
    int16_t BoundaryIndex = 0;  // 1-based element of ModelFlowBoundary or ModelPressureBoundaries
};

struct FlowBoundaryRecord {
    QString FluidName;
    float Flow = 0;  // a mass-flow or volumetric-flow unit in FlowUnits
    QString FlowUnits;
    float Temperature = 0;  // the fluid's temperature at the junction
    QString TemperatureUnits;
    int16_t Direction = 0;  // 0 the flow enters the model here, 1 it leaves here
    // Signed pipe numbers: -1 pipe 1 leaves this junction (the junction is at its inlet),
    // +1 pipe 1 enters it (the junction is at its exit).
    std::vector<int16_t> PipeSigns = {0};
};

struct PressureBoundaryRecord {
    int16_t Kind = 0;  // 1 inlet boundary, 2 exit boundary
    QString FluidName;
    float Pressure = 0;  // gauge or absolute unit in PressureUnits
    QString PressureUnits;
    float Temperature = 0;
    QString TemperatureUnits;
    bool IsStagnation = false;             // true: Pressure and Temperature are stagnation values
    std::vector<int16_t> PipeSigns = {0};  // as in FlowBoundaryRecord
    float Area = 0;                        // area for the boundary's velocity; 0 and "" when not given
    QString AreaUnits;
};

struct CompressibleModel {
    std::vector<CompressiblePipeRecord> ModelPipes;  // Calculate re-creates it with one record
    std::array<JunctionRecord, 2> ModelJunctions;
    std::array<FlowBoundaryRecord, 2> ModelFlowBoundary;
    std::array<PressureBoundaryRecord, 2> ModelPressureBoundaries;

    CompressiblePipeRecord& Pipe(int index);  // record index 1..ModelPipes.size()
    const CompressiblePipeRecord& Pipe(int index) const;
    JunctionRecord& Junction(int number);  // 1 or 2
    const JunctionRecord& Junction(int number) const;
    FlowBoundaryRecord& FlowBoundary(int index);  // 1 or 2
    const FlowBoundaryRecord& FlowBoundary(int index) const;
    PressureBoundaryRecord& PressureBoundary(int index);  // 1 or 2
    const PressureBoundaryRecord& PressureBoundary(int index) const;
};

// The settings of the solver's runs, which the Solution Control dialog edits and the project file
// stores. The defaults are those of a freshly loaded compressible window.
struct SolutionControlSettings {
    int32_t OuterIterationLimit = 5000;   // as the window states it; the solver uses its own 5000
    int32_t LocalIterationLimit = 500;    // most passes of one local iteration
    int16_t SolverMethod = kLengthMarch;  // SolutionMethod
    // Method 2: the Mach-number increment; method 3 with units "None": segments per pipe; method 3
    // with a length unit: the length step in that unit.
    float SolverSegments = 20;
    QString SolverSegmentUnits = QStringLiteral("None");
};

// The 1-based index of the first pipe record whose Number is |number|; 0 when none.
int16_t FindPipeRecord(const CompressibleModel& model, int number);

}  // namespace kaw::pipe
