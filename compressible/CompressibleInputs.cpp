#include "compressible/CompressibleInputs.h"

namespace kaw::compressible {

namespace {
constexpr const char* kBoxNames[kCompressibleBoxCount] = {"TXT_Flow", "TXT_Roughness"};
constexpr const char* kComboNames[kCompressibleComboCount] = {"CMB_FlowUnits", "CMB_RoughnessType"};
constexpr const char* kOptionNames[kCompressibleOptionCount] = {"OPT_Flow", "opt_Unknown", "OPT_TemperatureType"};
constexpr int kOptionCounts[kCompressibleOptionCount] = {4, 5, 2};
}  // namespace

const char* CompressibleBoxObjectName(CompressibleBox box) { return kBoxNames[int(box)]; }
const char* CompressibleComboObjectName(CompressibleCombo combo) { return kComboNames[int(combo)]; }
const char* CompressibleOptionObjectName(CompressibleOption group) { return kOptionNames[int(group)]; }

int SelectedOption(const ICompressibleInputs& inputs, CompressibleOption group) {
    for (int i = 0; i < kOptionCounts[int(group)]; ++i)
        if (inputs.OptionValue(group, i)) return i;
    return -1;
}

int SelectedUnknown(const ICompressibleInputs& inputs) { return SelectedOption(inputs, CompressibleOption::Unknown); }

CompressibleInputValues::CompressibleInputValues() {
    indexes_.fill(-1);
    options_.fill(-1);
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

CompressibleInputValues& CompressibleInputValues::SelectOption(CompressibleOption group, int index) {
    options_[int(group)] = index;
    return *this;
}

}  // namespace kaw::compressible
