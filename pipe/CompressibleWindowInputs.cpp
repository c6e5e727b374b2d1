#include "pipe/CompressibleWindowInputs.h"

#include <QStringList>

namespace kaw::pipe {

namespace {
constexpr const char* kBoxNames[kCompressibleBoxCount] = {
    "TXT_Flow", "TXT_Roughness", "TXT_InnerDiameter", "TXT_NonCylinder1", "TXT_NonCylinder2",
    "TXT_Length", "TXT_TotalLosses", "TXT_U", "TXT_TAmb"};
constexpr const char* kComboNames[kCompressibleComboCount] = {
    "CMB_FlowUnits", "CMB_RoughnessType", "CMB_Geometry", "CMB_InnerDiameter", "CMB_NonCylinder1",
    "CMB_NonCylinder2", "CMB_Material", "CMB_Size", "CMB_Type", "CMB_Length", "CMB_RoughnessUnits",
    "CMB_HeatTransferModel", "CMB_HUnits", "CMB_TAmbUnits", "CMB_InletTemperature", "CMB_InletPressure"};
constexpr const char* kOptionNames[kCompressibleOptionCount] = {"OPT_Flow", "opt_Unknown", "OPT_TemperatureType"};
constexpr int kOptionCounts[kCompressibleOptionCount] = {4, 5, 2};
constexpr const char* kCheckNames[kCompressibleCheckCount] = {"CHK_InternalConvection", "MNU_OptionsSI"};
struct LabelDesign {
    const char* name;
    const char* caption;
};
constexpr LabelDesign kLabels[kOutputUnitLabelCount] = {
    {"LBL_DiameterUnits", "inches"}, {"LBL_AreaUnits", "feet2"},      {"LBL_PerimeterUnits", "inches"},
    {"LBL_RoughnessUnits", "inches"}, {"LBL_LengthUnits", "feet"},    {"LBL_MassFlowUnits", "lbm/sec"},
    {"LBL_VolFlowUnits", "ft3/sec"},  {"LBL_VelocityUnits", "feet/sec"}, {"LBL_PressureUnits", "psia"},
    {"LBL_DeltaPUnits", "psid"},      {"LBL_EnthalpyUnits", "Btu/lbm"}, {"LBL_DensityUnits", "lbm/ft3"}};
}  // namespace

const char* CompressibleBoxObjectName(CompressibleBox box) { return kBoxNames[int(box)]; }
const char* CompressibleComboObjectName(CompressibleCombo combo) { return kComboNames[int(combo)]; }
const char* CompressibleOptionObjectName(CompressibleOption group) { return kOptionNames[int(group)]; }
const char* CompressibleCheckObjectName(CompressibleCheck check) { return kCheckNames[int(check)]; }
const char* OutputUnitLabelObjectName(OutputUnitLabel label) { return kLabels[int(label)].name; }
const char* OutputUnitDefaultCaption(OutputUnitLabel label) { return kLabels[int(label)].caption; }

int SelectedOption(const ICompressibleInputs& inputs, CompressibleOption group) {
    for (int i = 0; i < kOptionCounts[int(group)]; ++i)
        if (inputs.OptionValue(group, i)) return i;
    return -1;
}

int SelectedUnknown(const ICompressibleInputs& inputs) { return SelectedOption(inputs, CompressibleOption::Unknown); }

CompressibleInputValues::CompressibleInputValues() {
    indexes_.fill(-1);
    options_.fill(-1);
    for (int i = 0; i < kOutputUnitLabelCount; ++i) captions_[i] = QString::fromLatin1(kLabels[i].caption);
}

QString CompressibleInputValues::ComboItemText(CompressibleCombo combo, int index) const {
    const QStringList& items = items_[int(combo)];
    return index >= 0 && index < items.size() ? items[index] : QString();
}

bool CompressibleInputValues::OptionValue(CompressibleOption group, int index) const {
    return index >= 0 && options_[int(group)] == index;
}

CompressibleInputValues& CompressibleInputValues::SetBox(CompressibleBox box, const QString& text) {
    boxes_[int(box)] = text;
    return *this;
}

CompressibleInputValues& CompressibleInputValues::SetCombo(CompressibleCombo combo, const QString& text,
                                                           int listIndex) {
    combos_[int(combo)] = text;
    indexes_[int(combo)] = listIndex;
    return *this;
}

CompressibleInputValues& CompressibleInputValues::SetComboItems(CompressibleCombo combo, const QStringList& items) {
    items_[int(combo)] = items;
    return *this;
}

CompressibleInputValues& CompressibleInputValues::SelectOption(CompressibleOption group, int index) {
    options_[int(group)] = index;
    return *this;
}

CompressibleInputValues& CompressibleInputValues::SetCheck(CompressibleCheck check, bool checked) {
    checks_[int(check)] = checked;
    return *this;
}

CompressibleInputValues& CompressibleInputValues::SetOutputUnit(OutputUnitLabel label, const QString& caption) {
    captions_[int(label)] = caption;
    return *this;
}

}  // namespace kaw::pipe
