#pragma once
// The read interface of the compressible pipe-sizing window (CPSU_PipeForm): the controls that the
// model transfer (pipe/CompressibleTransfer.h), the compressible solver, its report and the
// along-the-pipe table read at the moment they run. Nothing here changes the window.
//
// Who implements it: the compressible window. Each enumerator names the control it stands for
// (the ...ObjectName functions give the objectName), so a window can answer every call with
// findChild<...>(objectName):
//   BoxText(b)              the Text of the QLineEdit, exactly as typed
//   ComboText(c)            the current text of the QComboBox ("" when nothing is selected)
//   ComboListIndex(c)       the current index of the QComboBox (-1 when nothing is selected)
//   ComboItemText(c, i)     the text of item i of the list ("" when there is no item i)
//   OptionValue(g, i)       true when option button i of group g is checked (OPT_Flow_0..3,
//                           opt_Unknown_0..4, OPT_TemperatureType_0..1)
//   CheckValue(k)           true when the check box is checked (CHK_InternalConvection) or the
//                           menu item carries its check mark (MNU_OptionsSI)
//   OutputUnitCaption(l)    the caption of one of the twelve hidden output-unit labels
// CompressibleInputValues is a plain implementation for tests, benchmarks and callers that hold
// the choices as values.
#include <QString>
#include <QStringList>

#include <array>

namespace kaw::pipe {

enum class CompressibleBox {
    Flow,           // TXT_Flow: the flow typed, mass or volumetric by OPT_Flow
    Roughness,      // TXT_Roughness: absolute or relative roughness, or the friction factor
    InnerDiameter,  // TXT_InnerDiameter: diameter, or hydraulic diameter (annulus, duct)
    NonCylinder1,   // TXT_NonCylinder1: annulus outer diameter, duct flow area, coil diameter
    NonCylinder2,   // TXT_NonCylinder2: annulus inner diameter, duct wetted perimeter
    Length,         // TXT_Length
    TotalLosses,    // TXT_TotalLosses: total loss factor K of the fittings
    U,              // TXT_U: overall heat-transfer coefficient (general heat transfer)
    TAmb,           // TXT_TAmb: fluid temperature, ambient temperature or heat flux, by model
};
inline constexpr int kCompressibleBoxCount = 9;

enum class CompressibleCombo {
    FlowUnits,          // CMB_FlowUnits
    RoughnessType,      // CMB_RoughnessType: CompressibleFrictionModel texts; text, index, item 0
    Geometry,           // CMB_Geometry: GeometryType; text and list index
    InnerDiameterUnits, // CMB_InnerDiameter
    NonCylinder1Units,  // CMB_NonCylinder1
    NonCylinder2Units,  // CMB_NonCylinder2
    Material,           // CMB_Material ("(Unspecified)" when no material)
    Size,               // CMB_Size
    Type,               // CMB_Type (schedule)
    LengthUnits,        // CMB_Length
    RoughnessUnits,     // CMB_RoughnessUnits
    HeatTransferModel,  // CMB_HeatTransferModel: HeatTransferModelType; text and list index
    HUnits,             // CMB_HUnits: unit of TXT_U
    TAmbUnits,          // CMB_TAmbUnits: unit of TXT_TAmb
    InletTemperature,   // CMB_InletTemperature: the unit of every reported temperature
    InletPressure,      // CMB_InletPressure: the unit of the table's pressure columns
};
inline constexpr int kCompressibleComboCount = 16;

enum class CompressibleOption {
    Flow,  // OPT_Flow_0..3: mass flow at the inlet, mass flow at the exit,
    //   volumetric flow at the inlet, volumetric flow at the exit
    Unknown,          // opt_Unknown_0..4: 0 pressure drop, 1 flow, 2 friction, 3 diameter, 4 length
    TemperatureType,  // OPT_TemperatureType_0..1: 0 stagnation, 1 static
};
inline constexpr int kCompressibleOptionCount = 3;

enum class CompressibleCheck {
    InternalConvection,  // CHK_InternalConvection "Add Calc&ulated Internal Convection Coef."
    OptionsSI,           // MNU_OptionsSI: checked, the report gives the gas constant in J/kg-K
};
inline constexpr int kCompressibleCheckCount = 2;

// The hidden labels whose captions name the unit of each reported quantity.
enum class OutputUnitLabel {
    Diameter,   // LBL_DiameterUnits  "inches"
    Area,       // LBL_AreaUnits      "feet2"
    Perimeter,  // LBL_PerimeterUnits "inches"
    Roughness,  // LBL_RoughnessUnits "inches"
    Length,     // LBL_LengthUnits    "feet"
    MassFlow,   // LBL_MassFlowUnits  "lbm/sec"
    VolFlow,    // LBL_VolFlowUnits   "ft3/sec"
    Velocity,   // LBL_VelocityUnits  "feet/sec"
    Pressure,   // LBL_PressureUnits  "psia"
    DeltaP,     // LBL_DeltaPUnits    "psid"
    Enthalpy,   // LBL_EnthalpyUnits  "Btu/lbm"
    Density,    // LBL_DensityUnits   "lbm/ft3"
};
inline constexpr int kOutputUnitLabelCount = 12;

// The objectName of the control behind each enumerator; an option button's name is the group's
// name + "_" + its index.
const char* CompressibleBoxObjectName(CompressibleBox box);
const char* CompressibleComboObjectName(CompressibleCombo combo);
const char* CompressibleOptionObjectName(CompressibleOption group);
const char* CompressibleCheckObjectName(CompressibleCheck check);
const char* OutputUnitLabelObjectName(OutputUnitLabel label);
// The caption of the label when the window loads (the list above).
const char* OutputUnitDefaultCaption(OutputUnitLabel label);

class ICompressibleInputs {
public:
    virtual ~ICompressibleInputs() = default;
    virtual QString BoxText(CompressibleBox box) const = 0;
    virtual QString ComboText(CompressibleCombo combo) const = 0;
    virtual int ComboListIndex(CompressibleCombo combo) const = 0;
    virtual QString ComboItemText(CompressibleCombo combo, int index) const = 0;
    virtual bool OptionValue(CompressibleOption group, int index) const = 0;
    virtual bool CheckValue(CompressibleCheck check) const = 0;
    virtual QString OutputUnitCaption(OutputUnitLabel label) const = 0;
};

// The index of the first set option of the group, -1 when none is set.
int SelectedOption(const ICompressibleInputs& inputs, CompressibleOption group);
// SelectedUnknown: the index of the first set opt_Unknown option (UnknownQuantity), -1 when none.
int SelectedUnknown(const ICompressibleInputs& inputs);

// The choices held as plain values. Defaults: texts empty, list indexes -1, no items, no option
// set, nothing checked, the output-unit labels at their load captions.
class CompressibleInputValues : public ICompressibleInputs {
public:
    CompressibleInputValues();

    QString BoxText(CompressibleBox box) const override { return boxes_[int(box)]; }
    QString ComboText(CompressibleCombo combo) const override { return combos_[int(combo)]; }
    int ComboListIndex(CompressibleCombo combo) const override { return indexes_[int(combo)]; }
    QString ComboItemText(CompressibleCombo combo, int index) const override;
    bool OptionValue(CompressibleOption group, int index) const override;
    bool CheckValue(CompressibleCheck check) const override { return checks_[int(check)]; }
    QString OutputUnitCaption(OutputUnitLabel label) const override { return captions_[int(label)]; }

    CompressibleInputValues& SetBox(CompressibleBox box, const QString& text);
    // The current text and index; the text also becomes item listIndex when the list holds it.
    CompressibleInputValues& SetCombo(CompressibleCombo combo, const QString& text, int listIndex = -1);
    CompressibleInputValues& SetComboItems(CompressibleCombo combo, const QStringList& items);
    // Sets option index of the group and clears the others of the group (index -1: none set).
    CompressibleInputValues& SelectOption(CompressibleOption group, int index);
    CompressibleInputValues& SetCheck(CompressibleCheck check, bool checked);
    CompressibleInputValues& SetOutputUnit(OutputUnitLabel label, const QString& caption);

private:
    std::array<QString, kCompressibleBoxCount> boxes_;
    std::array<QString, kCompressibleComboCount> combos_;
    std::array<int, kCompressibleComboCount> indexes_;
    std::array<QStringList, kCompressibleComboCount> items_;
    std::array<int, kCompressibleOptionCount> options_;
    std::array<bool, kCompressibleCheckCount> checks_{};
    std::array<QString, kOutputUnitLabelCount> captions_;
};

}  // namespace kaw::pipe
