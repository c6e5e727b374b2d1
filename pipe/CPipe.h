#pragma once
// One pipe of the incompressible pipe-sizing tool.
//
// The pipe keeps its inputs as entered, each with its unit name (inner diameter, geometry and the
// two non-circular dimensions, length segments with end elevations, roughness type, roughness and
// roughness units) and keeps their working-unit copies in step whenever an input changes: inner
// diameter in ft, flow area in ft2, absolute roughness in ft, total length and elevations in ft.
// It also holds the fluid properties the friction factor reads (density lbm/ft3, dynamic viscosity
// lbm/(ft s)), its viscosity model and a few outputs of a solution. The unit name "None" means no
// unit was given. The incompressible window's Calculate creates one pipe in element 1 of
// PipeObjects (see SetUpCalculationPipe in Solutions.h).
#include "fluids/CViscosityModel.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kaw::pipe {

// GeometryType: 0 "Cylindrical Pipe", 1 "Cylindrical Annulus", 2 "Noncylindrical Pipe", 3 "Helical Tube".
enum GeometryType : int16_t { kCylindricalPipe = 0, kCylindricalAnnulus = 1, kNoncylindricalPipe = 2, kHelicalTube = 3 };

// Roughness types of a pipe: 0..4 are the FrictionModel codes of the window's list; 5..7 are further
// types a pipe can hold.
enum RoughnessTypeCode : int16_t {
    kAbsoluteRoughness = 0,
    kRelativeRoughness = 1,
    kHydraulicallySmooth = 2,
    kHazenWilliamsFactor = 3,
    kExplicitFrictionFactor = 4,
    kModifiedReynoldsCrudeOil = 5,
    kLogGradientCrudeOil = 6,
    kNoFriction = 7,
};

class CPipe {
public:
    // A new pipe: name "Pipe", every unit "None", nothing entered. When SystemData's fluid-property
    // option is 1 (variable properties) it copies the system's fluid state and owns a copy of the
    // system's viscosity model; otherwise it shares the system's viscosity model object.
    CPipe();

    // ---- Public fields (values as entered; "None" = no unit) ----
    int16_t PipeIndex = 0;
    int16_t VertexType = 0;
    QString ActualXYZUnits = QStringLiteral("None");
    bool Defined = false;
    bool Locked = false;
    int16_t UpstreamJctLabel = 0;
    int16_t DownstreamJctLabel = 0;
    QString RoughnessDB = QStringLiteral("None");
    QString Material = QStringLiteral("None");
    QString Size = QStringLiteral("None");
    QString MaterialType = QStringLiteral("None");
    float Losses = 0;  // total loss factor K of the pipe's fittings
    QString PipeLossString;
    float DesignFactor = 0;
    float DesignFactorLosses = 0;
    float DesignFactorHeatTransfer = 0;
    double InitialFlow = 0;
    QString InitialFlowUnits = QStringLiteral("None");
    int16_t InitialFlowType = 0;
    int16_t FluidType = 0;
    QString Fluidname;
    float Pressure = 0;
    QString PressureUnits = QStringLiteral("None");
    float Temperature = 0;
    QString TemperatureUnits = QStringLiteral("None");
    float Density = 0;
    QString DensityUnits = QStringLiteral("None");
    float Viscosity = 0;
    QString ViscosityUnits = QStringLiteral("None");
    float VaporPressure = 0;
    QString VaporPressureUnits = QStringLiteral("None");
    int16_t SpecialCondition = 0;
    int16_t ModelStatus = 0;
    QString PipeClosedBy;
    int16_t WorkspaceID = 0;
    float LabelX = 0, LabelY = 0;
    int16_t VRIndex = 0;
    float VRLabelX = 0, VRLabelY = 0;
    int16_t ShowNameNum = 0, ShowOnWorkspace = 0, ShowInModelData = 0, ShowInOutput = 0, ShowOnVR = 0;
    int32_t PipeColor = 0;
    int16_t PipeStyle = 0, PipeThickness = 0;
    int16_t HeatTransferModel = 0, Internal_hc = 0;
    float HTAreaRatio = 0;
    QString Notes;
    bool WSLabelDefaultLocation = false;
    QString WSLabelFontName;
    float WSLabelFontSize = 0;
    int16_t WSLabelFontBold = 0, WSLabelFontItalic = 0;
    int32_t WSLabelColor = 0;
    float StaticBoundaryAngle = 0;
    QString ConductivityUnits;
    int16_t ResistanceGeometry = 0;
    QString LabelText;
    int16_t WSLabelIndex = 0;
    bool Selected = false;
    int16_t SolutionStatus = 0;
    double OutputFlowPipe = 0;  // mass flow of the pipe, lbm/s
    double OutputRPipe = 0;
    float mvarPipeHeatFlux = 0;
    float KLJ_UpJctFlowPositive = 0, KLJ_DownJctFlowPositive = 0, KLJ_UpJctFlowNegative = 0, KLJ_DownJctFlowNegative = 0;
    int16_t PipeInWhichLeg = 0;
    QString ScenarioName;
    int16_t OutputGridRow = 0;
    QString OptimizedSize, OptimizedType;
    float OptimizedDiameter = 0, OptimizedArea = 0, OptimizedCost = 0;  // not in the record line
    int16_t NumPopUpLines = 0;
    bool ThisIsATempObj = false;

    // ---- Diameter and flow area ----
    float ID() const { return id_; }
    void SetID(float value);  // not above 0 stores 0
    QString IDUnits() const { return idUnits_; }
    void SetIDUnits(const QString& units);
    double IDFeet() const { return idFeet_; }
    void SetIDFeet(double value);  // leaves ID, IDUnits and eps as they are
    float Area() const { return area_; }
    int16_t Geometry() const { return geometry_; }
    void SetGeometry(int16_t code);
    float NonCylinderDimension1() const { return nonCyl1_; }
    void SetNonCylinderDimension1(float value);
    float NonCylinderDimension2() const { return nonCyl2_; }
    void SetNonCylinderDimension2(float value);
    QString NonCylinderDimension1Units() const { return nonCyl1Units_; }
    void SetNonCylinderDimension1Units(const QString& units);
    QString NonCylinderDimension2Units() const { return nonCyl2Units_; }
    void SetNonCylinderDimension2Units(const QString& units);
    float Coil_D_Ratio() const { return coilRatio_; }  // inner diameter / coil diameter (helical tube)
    void ResetIDData() { UpdateIDFeet(); }
    void ResetPipeIDandArea() { UpdateIDFeet(); }

    // ---- Length and elevation ----
    QString LengthUnits() const { return lengthUnits_; }
    void SetLengthUnits(const QString& units);
    QString ElevationUnits() const { return elevationUnits_; }
    void SetElevationUnits(const QString& units);
    void AddSegment(float segLen, float endElev);  // in the pipe's length and elevation units
    void ClearAllSegments();                       // the total length in feet keeps its value
    int16_t NumSegments() const { return static_cast<int16_t>(segLength_.size()); }
    float SegLength(int index) const { return Element(segLength_, index); }
    float EndElevation(int index) const { return Element(endElev_, index); }
    float SegLengthFeet(int index) const { return Element(segLengthFeet_, index); }
    float EndElevFeet(int index) const { return Element(endElevFeet_, index); }
    float TotalLengthFeet() const { return totalLengthFeet_; }
    float TotalLength() const;
    float BeginElevation() const { return 0.0f; }  // the let keeps nothing
    void SetBeginElevation(float) {}
    float BeginElevFeet() const { return beginElevFeet_; }

    // ---- Friction ----
    int16_t RoughnessType() const { return roughnessType_; }
    void SetRoughnessType(int16_t code);
    float Roughness() const { return roughness_; }
    void SetRoughness(float value);
    QString RoughnessUnits() const { return roughnessUnits_; }
    void SetRoughnessUnits(const QString& units);
    float eps() const { return eps_; }  // absolute roughness, ft
    // Recomputes the absolute roughness from the roughness type and the present IDFeet. A relative
    // roughness is otherwise fixed when a roughness member changes; a solution that varies the
    // diameter calls this after each new trial diameter.
    void UpdateRoughnessFromDiameter() { UpdateAbsoluteRoughness(); }

    // ---- Fluid and outputs ----
    float Rho() const { return rho_; }
    void SetRho(float v) { rho_ = v; }
    float mu() const { return mu_; }
    void Setmu(float v) { mu_ = v; }
    float CP() const { return cp_; }
    void SetCP(float v) { cp_ = v; }
    float kt() const { return kt_; }
    void Setkt(float v) { kt_ = v; }
    float vp(int location) const { return location == 1 ? vp1_ : vp2_; }
    void Setvp(int location, float v) { (location == 1 ? vp1_ : vp2_) = v; }
    double OutputPipeTemperature(int location) const { return location == 1 ? t1_ : t2_; }
    void SetOutputPipeTemperature(int location, double v) { (location == 1 ? t1_ : t2_) = v; }
    double OutputPipePressure(int location) const { return location == 1 ? p1_ : p2_; }
    void SetOutputPipePressure(int location, double v) { (location == 1 ? p1_ : p2_) = v; }
    std::shared_ptr<fluids::CViscosityModel> ViscosityData() const { return viscosity_; }
    void SetViscosityData(std::shared_ptr<fluids::CViscosityModel> model) { viscosity_ = std::move(model); }

    // ---- Heat transfer and the rest ----
    float AmbientTemperature() const { return ambientT_; }
    void SetAmbientTemperature(float value);
    QString AmbientTemperatureUnits() const { return ambientTUnits_; }
    void SetAmbientTemperatureUnits(const QString& units);
    float AmbientTemperatureDegR() const { return ambientTDegR_; }
    float AmbientConvectionCoef() const { return 0.0f; }
    float U() const { return 0.0f; }
    void SetU(float) {}
    QString U_Units() const { return QString(); }
    void SetU_Units(const QString&) {}
    QString ThicknessUnits() const { return QString(); }
    void WallConductivityConstantData(int index, float value);  // positions 2..5, else subscript error
    float PipeHeatFlux() const { return mvarPipeHeatFlux; }
    void SetPipeHeatFlux(float v) { mvarPipeHeatFlux = v; }
    QString Name() const { return name_; }
    void SetName(const QString& name);
    int16_t Number() const { return number_; }
    QString GetErrorString() const { return QString(); }

    // ---- Record line and definition check (PipeRecord.cpp) ----
    // The pipe as one comma-separated record line: its inputs as entered with their unit names,
    // the segment and vertex lists, the embedded viscosity-model line, fluid, workspace and
    // heat-transfer fields, and the notes, which carry their own length and so may hold commas.
    // Numbers use "." whatever the locale. A comma or line break inside another text would split
    // the record, so the writer turns them into blanks; the decimal separator of the typed
    // additional loss of PipeLossString is written as "." and read back in the locale's form.
    QString BuildData() const;
    // Sets the pipe up from a record line (fields replace what the line carries; everything else is
    // kept). Never fails on a malformed line: a field that does not convert is passed over, a
    // missing field leaves its member as it was. Returns false when any field was malformed or the
    // line ended early.
    bool ParseData(const QString& dataString);
    // Rebuilds the checklist of the inputs the pipe needs; true when every item is given. The
    // argument has no effect.
    bool IsPipeDefined(bool updateTheCheckList = false);
    int CheckListCount() const { return static_cast<int>(checkList_.size()); }
    // Items 1..CheckListCount(): name and status (1 given, 0 missing); "" and 0 outside.
    QString CheckListItemName(int index) const;
    int16_t CheckListItemStatus(int index) const;
    // The status report of the definition check (runs IsPipeDefined first): "All Items Defined"
    // followed by three blanks, or "(Undefined Items)" followed by three blanks and one line per
    // missing item (" 1)   Pipe Length"). The list-box form is ShowSpecWindowStatus in
    // pipesizing/PipeRecordLists.h.
    QStringList SpecWindowStatusLines();
    // prevLineNumber below 0 becomes 0 and definedString becomes ""; otherwise prevLineNumber is
    // reduced by the checklist count, not below 0. returnStatus and definitionOnly have no effect.
    void GetPropertyDefinedString(int16_t& prevLineNumber, int16_t returnStatus, bool definitionOnly,
                                  QString& definedString) const;

    // ---- Network attributes (PipeNetwork.cpp) ----
    // Workspace vertices 1..NumVerticies() (at most 11 through AddVertex; at least 2 are kept by
    // RemoveVertex). Coordinates outside 1..count read 0 and are not written.
    int16_t NumVerticies() const { return vertexCount_; }
    float Xwksp(int index) const { return VertexValue(vx_, index); }
    void SetXwksp(int index, float value) { SetVertexValue(vx_, index, value); }
    float Ywksp(int index) const { return VertexValue(vy_, index); }
    void SetYwksp(int index, float value) { SetVertexValue(vy_, index, value); }
    float Zwksp(int index) const { return VertexValue(vz_, index); }
    void SetZwksp(int index, float value) { SetVertexValue(vz_, index, value); }
    // The three further values of a vertex that only the record line carries (VertexType 1).
    float VertexExtra(int which, int index) const;  // which 1..3
    // Appends (afterVert 0) or inserts after vertex afterVert; with all of x, y, z 0 an inserted
    // vertex lies midway between its neighbours.
    void AddVertex(int afterVert, float x, float y, float z);
    void RemoveVertex(int vertexNum);
    float XCenter() const;  // (first + last vertex) x 0.5
    float YCenter() const;
    float XEnd() const { return VertexValue(vx_, vertexCount_); }
    float YEnd() const { return VertexValue(vy_, vertexCount_); }
    float AbsoluteLabelX() const { return LabelX + XCenter(); }
    float AbsoluteLabelY() const { return LabelY + YCenter(); }
    float AbsoluteLabelX_VR() const { return VRLabelX + XCenter(); }
    float AbsoluteLabelY_VR() const { return VRLabelY + YCenter(); }

    // Model-data parameters: the codes of the attributes chosen for a model-data report.
    int16_t NumMDParams() const { return static_cast<int16_t>(mdParams_.size()); }
    int16_t MDParamIndex(int param) const;  // 1..count, 0 when absent
    void SetMDParam(int param, bool selected);
    void ClearAllMDParams() { mdParams_.clear(); }
    void SetMDDefaults();
    QString BuildMDParams() const;  // "count,code,code,..."
    struct MDSelectionRow {
        QString text;
        int16_t code = 0;
        bool selected = false;
    };
    // The rows of the model-data selection list in list order ("Pressure" only for FluidType 2 or
    // 3), each marked selected when its code is in the parameter list. The list-box form is
    // FillMDSelection in pipesizing/PipeRecordLists.h.
    std::vector<MDSelectionRow> MDSelectionRows() const;
    // The scenario each parameter's value came from, by record field number.
    void SetDataOrigin(int slotNumber, const QString& scenarioName);
    QString DataOrigin(int code) const;  // "" outside 0..100
    // Never filled: always an invalid (empty) value.
    QVariant ListItemIndex(int index) const;

    // Cost amounts by cost type 1..count; CostTypeAmount(0) is the total of the entered amounts.
    void ResetCostTypeAmounts(int numCostTypes);
    float CostTypeAmount(int index) const;
    void SetCostTypeAmount(int index, float value);

    // Archive of the solution outputs as one line: number, flow, R, pressures and temperatures at
    // both ends, Rho, mu, vp at both ends, CP, kt, ModelStatus. Unarchive returns false when a field
    // was malformed or missing (those members are left as they were).
    QString ArchiveOutput() const;
    bool UnarchiveOutput(const QString& archiveString);

private:
    static float Element(const std::vector<float>& list, int index) {
        return index >= 1 && index <= static_cast<int>(list.size()) ? list[index - 1] : 0.0f;
    }
    void UpdateIDFeet();
    void UpdateFlowArea();
    void UpdateAbsoluteRoughness();
    void UpdateTotalLengthFeet();
    void UpdateElevationsFeet();
    // The segments of a record line, as AddSegment one after the other would append them, with
    // each unit factor looked up once (PipeRecord.cpp).
    void AddRecordSegments(const std::vector<float>& lengths, const std::vector<float>& elevations);

    QString name_ = QStringLiteral("Pipe");
    int16_t number_ = 0;
    QString lengthUnits_ = QStringLiteral("None");
    QString elevationUnits_ = QStringLiteral("None");
    float beginElevFeet_ = 0;
    std::vector<float> segLength_, endElev_, segLengthFeet_, endElevFeet_;
    float totalLengthFeet_ = 0;
    float id_ = 0;
    QString idUnits_ = QStringLiteral("None");
    double idFeet_ = 0;
    float area_ = 0;
    int16_t geometry_ = kCylindricalPipe;
    float nonCyl1_ = 0, nonCyl2_ = 0;
    QString nonCyl1Units_ = QStringLiteral("None"), nonCyl2Units_ = QStringLiteral("None");
    float coilRatio_ = 0;
    int16_t roughnessType_ = kAbsoluteRoughness;
    float roughness_ = 0;
    QString roughnessUnits_;
    float eps_ = 0;
    float rho_ = 0, mu_ = 0, cp_ = 0, kt_ = 0, vp1_ = 0, vp2_ = 0;
    double t1_ = 0, t2_ = 0, p1_ = 0, p2_ = 0;
    std::shared_ptr<fluids::CViscosityModel> viscosity_;
    float ambientT_ = 0;
    QString ambientTUnits_;
    float ambientTDegR_ = 0;
    float wallConductivity_[4] = {0, 0, 0, 0};  // positions 2..5

    // Record line and definition check.
    struct CheckListItem {
        QString name;
        int16_t status = 0;
    };
    std::vector<CheckListItem> checkList_;  // items 1..count at [i - 1]

    // Network attributes. The six vertex lists hold positions 0..max(1, count); position 0 unused.
    static float VertexValue(const std::vector<float>& list, int index);
    void SetVertexValue(std::vector<float>& list, int index, float value);
    void ResizeVertexLists(size_t size);
    int16_t vertexCount_ = 0;
    std::vector<float> vx_ = std::vector<float>(2, 0.0f), vy_ = vx_, vz_ = vx_;
    std::vector<float> vExtra1_ = vx_, vExtra2_ = vx_, vExtra3_ = vx_;
    std::vector<int16_t> mdParams_;          // codes at positions 1..count, stored at [i - 1]
    std::array<QString, 101> dataOrigins_;   // by parameter code
    std::vector<float> costAmounts_ = std::vector<float>(1, 0.0f);  // [0] the total
    std::vector<int16_t> listItemIndexes_;   // never filled
};

}  // namespace kaw::pipe
