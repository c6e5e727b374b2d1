// What a pipe carries inside a drawn pipe network: its workspace route (vertices), the attributes
// chosen for a model-data report with the scenario each came from, cost amounts by cost type and
// the archive line of its solution outputs.
#include "pipe/CPipe.h"

#include "pipe/RecordText.h"
#include "shell/RecordFields.h"
#include "shell/TextHelpers.h"

#include <algorithm>

namespace kaw::pipe {

namespace {

constexpr int kMaxVertices = 11;
constexpr int kMinVerticesKept = 2;

// The model-data selection list: text and parameter code, in list order.
struct MDParameter {
    const char* text;
    int16_t code;
};
constexpr MDParameter kMDParameters[] = {
    {"Name", 1}, {"Pipe Defined", 10}, {"Length", 7}, {"Hydraulic Diameter", 9}, {"Roughness", 11},
    {"Losses (K)", 13}, {"Design Factor Heat Transfer", 51}, {"Design Factor", 53},
    {"Design Factor For Losses", 54}, {"Initial Flow", 28}, {"Connected Junctions", 40}, {"Geometry", 8},
    {"Material", 4}, {"Size", 5}, {"Type", 6}, {"HT Model/Thermal Boundary", 25}, {"Ambient Temperature", 26},
    {"Overall U", 21}, {"Include Internal h", 22}, {"Heat Flux", 27}, {"Heat Transfer Area Ratio", 24},
    {"Heat Transfer Resistance Data", 70}, {"Viscosity Model", 60}, {"Stock Type", 61}, {"Viscosity Data", 62},
    {"Fluid", 14}, {"Pressure", 15}, {"Temperature", 16}, {"Density", 17}, {"Viscosity", 18},
    {"Vapor Pressure", 19}, {"Outer Pipe ID", 55}, {"Inner Pipe OD", 56}, {"Flow Area", 57},
    {"Wetted Perimiter", 58}, {"Coil Diameter", 59}, {"Special Condition", 3}, {"Number of Design Alerts", 52},
    {"Show Number/Name", 2}, {"Show On Workspace", 41}, {"Show In Output", 42}, {"Show On Visual Report", 43},
};
constexpr int16_t kPressureCode = 15;

constexpr int16_t kDefaultMDParameters[] = {1, 10, 7, 9, 11, 13, 28, 40, 8, 4, 5, 6, 3};

// Record field numbers (first..last) and the parameter codes whose data origin they set.
struct DataOriginSlot {
    int16_t first, last;
    int16_t codes[3];  // 0 ends the list
};
constexpr DataOriginSlot kDataOriginSlots[] = {
    {2, 2, {1}},        {3, 7, {7}},        {14, 15, {40}},     {16, 17, {9}},  {18, 19, {55, 57, 59}},
    {20, 21, {56, 58}}, {22, 25, {11}},     {26, 26, {60}},     {27, 27, {8}},  {28, 28, {4}},
    {29, 29, {5}},      {30, 30, {6}},      {31, 32, {13}},     {33, 33, {53}}, {34, 34, {54}},
    {35, 37, {28}},     {38, 39, {14}},     {40, 41, {15}},     {42, 43, {16}}, {44, 45, {17}},
    {46, 47, {18}},     {48, 49, {19}},     {50, 50, {3}},      {66, 66, {25}}, {67, 68, {21}},
    {69, 69, {22}},     {70, 71, {26}},     {72, 72, {24}},     {73, 74, {52}}, {75, 76, {98}},
    {77, 77, {51}},     {84, 84, {30}},     {85, 85, {31}},     {86, 86, {33}}, {87, 88, {32}},
    {89, 89, {69}},     {90, 90, {71}},     {91, 91, {72}},     {92, 92, {73}}, {93, 94, {70}},
};

}  // namespace

// ---- Workspace vertices ----

float CPipe::VertexValue(const std::vector<float>& list, int index) {
    // Callers pass the count-checked lists; the size check keeps a stale index harmless.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : 0.0f;
}

void CPipe::SetVertexValue(std::vector<float>& list, int index, float value) {
    if (index < 1 || index > vertexCount_ || index >= static_cast<int>(list.size())) return;
    list[index] = value;
}

float CPipe::VertexExtra(int which, int index) const {
    if (index < 1 || index > vertexCount_) return 0.0f;
    switch (which) {
    case 1: return VertexValue(vExtra1_, index);
    case 2: return VertexValue(vExtra2_, index);
    case 3: return VertexValue(vExtra3_, index);
    default: return 0.0f;
    }
}

void CPipe::ResizeVertexLists(size_t size) {
    for (auto* list : {&vx_, &vy_, &vz_, &vExtra1_, &vExtra2_, &vExtra3_}) list->resize(size, 0.0f);
}

void CPipe::AddVertex(int afterVert, float x, float y, float z) {
    const int oldCount = vertexCount_;
    if (afterVert < 0 || afterVert > oldCount || oldCount >= kMaxVertices) return;
    const int count = oldCount + 1;
    vertexCount_ = static_cast<int16_t>(count);
    ResizeVertexLists(std::max<size_t>(size_t(count) + 1, 2));
    if (afterVert == 0) {
        vx_[count] = x;
        vy_[count] = y;
        vz_[count] = z;
        vExtra1_[count] = vExtra2_[count] = vExtra3_[count] = 0.0f;
        return;
    }
    // Move the vertices above the insertion point one up, from the top down; the new vertex keeps
    // the further values of the vertex that was at its position.
    for (int i = oldCount; i >= afterVert + 1; --i) {
        for (auto* list : {&vx_, &vy_, &vz_, &vExtra1_, &vExtra2_, &vExtra3_}) (*list)[i + 1] = (*list)[i];
    }
    const int at = afterVert + 1;
    if (x != 0 || y != 0 || z != 0) {
        vx_[at] = x;
        vy_[at] = y;
        vz_[at] = z;
    } else if (at + 1 <= count) {
        // Midway between the neighbours; inserted after the last vertex there is no next one and
        // the coordinates stay 0.
        vx_[at] = 0.5f * (vx_[afterVert] + vx_[at + 1]);
        vy_[at] = 0.5f * (vy_[afterVert] + vy_[at + 1]);
        vz_[at] = 0.5f * (vz_[afterVert] + vz_[at + 1]);
    }
}

void CPipe::RemoveVertex(int vertexNum) {
    const int count = vertexCount_;
    if (vertexNum < 1 || vertexNum > count || count == kMinVerticesKept) return;
    for (int i = vertexNum; i < count; ++i) {
        for (auto* list : {&vx_, &vy_, &vz_, &vExtra1_, &vExtra2_, &vExtra3_}) (*list)[i] = (*list)[i + 1];
    }
    vertexCount_ = static_cast<int16_t>(count - 1);
    ResizeVertexLists(std::max<size_t>(size_t(vertexCount_) + 1, 2));
}

float CPipe::XCenter() const { return (VertexValue(vx_, 1) + VertexValue(vx_, vertexCount_)) * 0.5f; }
float CPipe::YCenter() const { return (VertexValue(vy_, 1) + VertexValue(vy_, vertexCount_)) * 0.5f; }

// ---- Model-data parameters ----

int16_t CPipe::MDParamIndex(int param) const {
    const auto it = std::find(mdParams_.begin(), mdParams_.end(), param);
    return it == mdParams_.end() ? int16_t(0) : static_cast<int16_t>(it - mdParams_.begin() + 1);
}

void CPipe::SetMDParam(int param, bool selected) {
    const int16_t at = MDParamIndex(param);
    if (selected && at == 0) {
        if (param < -32768 || param > 32767 || mdParams_.size() >= 32767) return;
        mdParams_.push_back(static_cast<int16_t>(param));
    } else if (!selected && at != 0) {
        mdParams_.erase(mdParams_.begin() + (at - 1));
    }
}

void CPipe::SetMDDefaults() { mdParams_.assign(std::begin(kDefaultMDParameters), std::end(kDefaultMDParameters)); }

QString CPipe::BuildMDParams() const {
    QString text = QString::number(mdParams_.size());
    for (int16_t code : mdParams_) text += QLatin1Char(',') + QString::number(code);
    return text;
}

std::vector<CPipe::MDSelectionRow> CPipe::MDSelectionRows() const {
    std::vector<MDSelectionRow> rows;
    const bool hasPressure = FluidType == 2 || FluidType == 3;
    for (const MDParameter& p : kMDParameters) {
        if (p.code == kPressureCode && !hasPressure) continue;
        rows.push_back({QString::fromLatin1(p.text), p.code, MDParamIndex(p.code) != 0});
    }
    return rows;
}

void CPipe::SetDataOrigin(int slotNumber, const QString& scenarioName) {
    for (const DataOriginSlot& slot : kDataOriginSlots) {
        if (slotNumber < slot.first || slotNumber > slot.last) continue;
        for (int16_t code : slot.codes) {
            if (code <= 0) break;
            if (code < static_cast<int>(dataOrigins_.size())) dataOrigins_[code] = scenarioName;
        }
    }
}

QString CPipe::DataOrigin(int code) const {
    return code >= 0 && code < static_cast<int>(dataOrigins_.size()) ? dataOrigins_[code] : QString();
}

QVariant CPipe::ListItemIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(listItemIndexes_.size())) return QVariant();
    return QVariant::fromValue<int>(listItemIndexes_[index]);
}

// ---- Cost amounts ----

void CPipe::ResetCostTypeAmounts(int numCostTypes) {
    // A negative or oversized count cannot make a list: none.
    const int count = numCostTypes >= 0 && numCostTypes <= 32767 ? numCostTypes : 0;
    const auto marker = static_cast<float>(shell::GetEmptyValueMarker(3, false));
    costAmounts_.assign(size_t(count) + 1, marker);
    costAmounts_[0] = 0.0f;
}

float CPipe::CostTypeAmount(int index) const {
    return index >= 0 && index < static_cast<int>(costAmounts_.size()) ? costAmounts_[index] : 0.0f;
}

void CPipe::SetCostTypeAmount(int index, float value) {
    if (index >= 1 && index < static_cast<int>(costAmounts_.size())) costAmounts_[index] = value;
    // The total counts only the amounts entered: the empty-value markers lie below this limit.
    const auto entered = static_cast<float>(shell::GetEmptyValueMarker(0, true));
    float total = 0.0f;
    for (size_t i = 1; i < costAmounts_.size(); ++i)
        if (costAmounts_[i] > entered) total += costAmounts_[i];
    costAmounts_[0] = total;
}

// ---- Output archive ----

QString CPipe::ArchiveOutput() const {
    shell::RecordWriter w(kPipeRecordPolicy);
    w.Integer(number_).Double(OutputFlowPipe).Double(OutputRPipe).Double(p1_).Double(p2_).Double(t1_).Double(t2_);
    w.Single(rho_).Single(mu_).Single(vp1_).Single(vp2_).Single(cp_).Single(kt_).Integer(ModelStatus);
    return w.Line();
}

bool CPipe::UnarchiveOutput(const QString& archiveString) {
    shell::RecordReader r(archiveString, kPipeRecordPolicy);
    int16_t unusedNumber = 0;
    r.Integer(unusedNumber);
    r.Double(OutputFlowPipe);
    r.Double(OutputRPipe);
    r.Double(p1_);
    r.Double(p2_);
    r.Double(t1_);
    r.Double(t2_);
    r.Single(rho_);
    r.Single(mu_);
    r.Single(vp1_);
    r.Single(vp2_);
    r.Single(cp_);
    r.Single(kt_);
    r.Integer(ModelStatus);
    return r.WellFormed();
}

}  // namespace kaw::pipe
