#pragma once
// The read interface between the compressible solver and the window that holds its choices.
//
// During a run the solver reads a few controls of the compressible pipe-sizing window directly:
// which flow input is chosen (OPT_Flow), the unknown (opt_Unknown), whether the assigned-flow
// temperature is a stagnation value (OPT_TemperatureType), the target flow of the friction,
// diameter and length drivers (TXT_Flow with CMB_FlowUnits) and, in the diameter iteration, the
// relative roughness (CMB_RoughnessType with TXT_Roughness). It reads them through
// ICompressibleInputs, so the solver runs without any window.
//
// Who implements it: the compressible pipe-sizing window (CPSU_PipeForm). Each enumerator names
// the control it stands for (the ...ObjectName functions give the objectName), so a window can
// answer every call with findChild<...>(objectName):
//   BoxText(b)         the Text of the QLineEdit, exactly as typed
//   ComboText(c)       the current text of the QComboBox ("" when nothing is selected)
//   ComboListIndex(c)  the current index of the QComboBox (-1 when nothing is selected)
//   OptionValue(g, i)  true when option button i of group g is checked (OPT_Flow_0..3,
//                      opt_Unknown_0..4, OPT_TemperatureType_0..1)
// Calls never change the window. CompressibleInputValues is a plain implementation for tests,
// benchmarks and callers that hold the choices as values.
#include <QString>

#include <array>

namespace kaw::compressible {

enum class CompressibleBox {
    Flow,       // TXT_Flow: the flow typed, mass or volumetric by OPT_Flow
    Roughness,  // TXT_Roughness
};
inline constexpr int kCompressibleBoxCount = 2;

enum class CompressibleCombo {
    FlowUnits,      // CMB_FlowUnits
    RoughnessType,  // CMB_RoughnessType: CompressibleFrictionModel texts; text and list index
};
inline constexpr int kCompressibleComboCount = 2;

enum class CompressibleOption {
    Flow,  // OPT_Flow_0..3: mass flow at the inlet, mass flow at the exit,
    //   volumetric flow at the inlet, volumetric flow at the exit
    Unknown,          // opt_Unknown_0..4: 0 pressure drop, 1 flow, 2 friction, 3 diameter, 4 length
    TemperatureType,  // OPT_TemperatureType_0..1: 0 stagnation, 1 static
};
inline constexpr int kCompressibleOptionCount = 3;

// The objectName of the control behind each enumerator; an option button's name is the group's
// name + "_" + its index.
const char* CompressibleBoxObjectName(CompressibleBox box);
const char* CompressibleComboObjectName(CompressibleCombo combo);
const char* CompressibleOptionObjectName(CompressibleOption group);

class ICompressibleInputs {
public:
    virtual ~ICompressibleInputs() = default;
    virtual QString BoxText(CompressibleBox box) const = 0;
    virtual QString ComboText(CompressibleCombo combo) const = 0;
    virtual int ComboListIndex(CompressibleCombo combo) const = 0;
    virtual bool OptionValue(CompressibleOption group, int index) const = 0;
};

// The index of the first set option of the group, -1 when none is set.
int SelectedOption(const ICompressibleInputs& inputs, CompressibleOption group);
// SelectedUnknown: the index of the first set opt_Unknown option (UnknownQuantity), -1 when none.
int SelectedUnknown(const ICompressibleInputs& inputs);

// The choices held as plain values. Defaults: texts empty, list indexes -1, no option set.
class CompressibleInputValues : public ICompressibleInputs {
public:
    CompressibleInputValues();

    QString BoxText(CompressibleBox box) const override { return boxes_[int(box)]; }
    QString ComboText(CompressibleCombo combo) const override { return combos_[int(combo)]; }
    int ComboListIndex(CompressibleCombo combo) const override { return indexes_[int(combo)]; }
    bool OptionValue(CompressibleOption group, int index) const override;

    CompressibleInputValues& SetBox(CompressibleBox box, const QString& text);
    CompressibleInputValues& SetCombo(CompressibleCombo combo, const QString& text, int listIndex = -1);
    // Sets option index of the group and clears the others of the group (index -1: none set).
    CompressibleInputValues& SelectOption(CompressibleOption group, int index);

private:
    std::array<QString, kCompressibleBoxCount> boxes_;
    std::array<QString, kCompressibleComboCount> combos_;
    std::array<int, kCompressibleComboCount> indexes_;
    std::array<int, kCompressibleOptionCount> options_;
};

}  // namespace kaw::compressible
