#pragma once
// The compressible pipe-sizing project file (".cps") as a value: ReadCpsProject(bytes) and
// WriteCpsProject(project). The window maps its controls to and from a CpsProject; the value knows
// nothing of widgets.
//
// A ".cps" file is Latin-1 text, CR LF line ends (LF accepted), one value or one comma-joined group
// per line:
//   1-12  the output units (delta P, pressure, velocity, vol. flow, mass flow, length, diameter,
//         perimeter, roughness, area, density, enthalpy)
//   13    the unknown (0..4)              14  unit system: 0 English, 1 SI, 2 both
//   15    exit pressure, unit             16  flow option (0..3), flow, unit
//   17    friction model, roughness, unit 18  geometry, printed (" 0 ")
//   19-21 material, size, type (size and type are passed over for "(Unspecified)")
//   22    inner diameter, unit            23, 24 the non-cylindrical dimensions, unit
//   25    length, unit                    26  temperature type (0 stagnation, 1 static), value, unit
//   27    fixed-pressure type, value, unit
//   28    heat-transfer model, U, its unit, ambient temperature (or heat flux), its unit, the
//         internal-convection flag
//   29    "Method=  3 "   30 "Segment Units= None" (optional)   31 "Segments=  20 "
//   32    fluid name      33-35 equation of state, enthalpy model, sonic-speed model
//   36    total loss factor K (whole line)   37 the fittings (loss input string, whole line)
//   38    "Exit Pressure Type= 1" (optional; a file without it leaves the window's choice)
// Values typed into boxes are kept as the texts of the file; the window writes numbers with "."
// and no grouping. A field holding a comma or a double quote, or beginning or ending with a blank,
// is written quoted ("a, b"), a doubled quote standing for one.
//
// A project file is untrusted input: a missing line throws kaw::RunTimeError "Input past end of
// file", an index or number field that is no number "Type mismatch", an index outside its range
// "Invalid property value".
#include "pipesizing/PipePanelFields.h"
#include "shell/RecordFields.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace kaw::compressible {

inline constexpr shell::RecordPolicy kCpsPolicy{.quoted = true,
                                               .lastSeparator = shell::LastSeparator::StartsField,
                                               .emptyNumber = shell::EmptyNumber::Malformed,
                                               .malformed = shell::MalformedField::Throws,
                                               .numbers = shell::NumberForm::SevenNoLeadingZero};

inline constexpr int kCpsOutputUnitCount = 12;

// A typed value and the unit chosen beside it, as the file holds them.
using CpsValue = pipesizing::ProjectValue;

// Lines 17 to 25, the pipe, are the pipe panel's share, the base pipesizing::PipePanelFields (which
// states the rules the two project formats share and where they differ); the friction model is
// CompressibleFrictionModel 0..3.
struct CpsProject : pipesizing::PipePanelFields {
    // Output units in file order (the hidden labels LBL_DeltaPUnits ... LBL_EnthalpyUnits).
    std::array<QString, kCpsOutputUnitCount> outputUnits;
    int unknown = 0;     // UnknownQuantity 0..4
    int unitSystem = 2;  // 0 English, 1 SI, 2 both; another number chooses nothing
    CpsValue exitPressure;
    int flowOption = 0;  // OPT_Flow 0..3
    CpsValue flow;
    int temperatureType = 0;  // 0 stagnation, 1 static
    CpsValue inletTemperature;
    int pressureType = 0;
    CpsValue inletPressure;
    int heatTransferModel = 0;  // HeatTransferModelType 0..3, -1 none
    QString heatTransferValue, heatTransferUnits, ambient, ambientUnits;
    int internalConvection = 0;  // check box value 0 or 1
    int solverMethod = 3;        // SolutionMethod 0..3 (0 is taken as 3 by the dialog)
    QString segmentUnits = QStringLiteral("None");
    float segments = 20;
    QString fluidName, equationOfState, enthalpyModel, sonicSpeedModel;
    QString totalLosses;
    QString fittings;
    std::optional<int> exitPressureType;  // 0 stagnation, 1 static; nullopt: not in the file

    bool operator==(const CpsProject&) const = default;
};

// Throws kaw::RunTimeError as described above; nothing else.
CpsProject ReadCpsProject(const QByteArray& bytes);
// CR LF line ends; 37 lines, 38 with the exit pressure type.
QByteArray WriteCpsProject(const CpsProject& project);

}  // namespace kaw::compressible
