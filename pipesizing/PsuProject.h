#pragma once
// The incompressible pipe-sizing project file (".psu") as a value: ReadPsuProject(bytes) and
// WritePsuProject(project). The window maps its controls to and from a PsuProject; the value knows
// nothing of widgets.
//
// A ".psu" file is plain Latin-1 text, CR LF line ends (LF accepted), one value or one comma-joined
// group per line, in this order (n = 37 for a Newtonian fluid; 42, 40, 41, 41 for the viscosity
// models 1 to 4):
//   1-10  the output units (delta P, delta H, velocity, vol. flow, mass flow, length, diameter,
//         perimeter, roughness, area)
//   11    the unknown (0..4)               12  unit system: 0 English, 1 SI, 2 both
//   13    pressure-drop form, value, unit  14  flow form, value, unit
//   15    friction model, roughness, unit  16  geometry
//   17-19 material, size, type             20  inner diameter, unit
//   21, 22 the non-cylindrical dimensions, unit    23  length, unit
//   24    fluid kind   25 fluid name       26  system temperature   27  system pressure
//   28    density, unit                    29  viscosity, unit
//   30    atmospheric pressure  31  gravity in g   32, 33  laminar / turbulent Reynolds numbers
//   34    viscosity model, then its lines  n-2 total loss factor   n-1 the fittings (loss input
//         string)   n  empty
// Values typed into boxes are kept as the texts of the file ("." decimal point, no grouping).
//
// The reader is the stream policy kPsuPolicy: fields are read one after the other, a field that
// ends at a line end moving to the next line; a text holding a comma or a double quote, or
// beginning with a blank, is quoted. A project file is untrusted input: reading past its end throws
// kaw::RunTimeError "Input past end of file", a number field that is no number "Type mismatch", an
// index outside its range (unknown, forms, friction model, geometry, fluid kind, viscosity model,
// pulp type) "Invalid property value".
//
// A fluid from a database, a Databank compound or a Databank mixture (fluid kinds 1 to 3) is
// followed, between the fittings line and the last empty line, by the block of its details, which
// the lines above cannot carry (readers that stop after the fittings line pass over it):
//   "[Fluid]"
//   the fluid's alias
//   temperature unit, pressure unit
//   phase (0 liquid, 1 gas), fraction basis (1 mass, 2 mole), property accuracy (1 high, 2 standard)
//   the number of mixture components (0 for a pure fluid), then per component:
//   compound number, fraction (0 to 1), name, alias
#include "pipesizing/PipePanelFields.h"
#include "shell/RecordFields.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace kaw::pipesizing {

inline constexpr shell::RecordPolicy kPsuPolicy{.quoted = true,
                                               .lastSeparator = shell::LastSeparator::StartsField,
                                               .lines = shell::RecordLines::Stream,
                                               .emptyNumber = shell::EmptyNumber::Malformed,
                                               .malformed = shell::MalformedField::Throws,
                                               .numbers = shell::NumberForm::Shortest};

inline constexpr int kPsuOutputUnitCount = 10;

// A typed value and the unit chosen beside it, as the file holds them.
using PsuValue = ProjectValue;

// One component of a Databank mixture, as the details block holds it.
struct PsuMixtureComponent {
    int compound = 0;
    float fraction = 0;
    QString name, alias;
    bool operator==(const PsuMixtureComponent&) const = default;
};

// The details block of a fluid of kind 1 to 3 (absent in files that predate it).
struct PsuFluidDetails {
    bool present = false;
    QString alias;
    QString temperatureUnit, pressureUnit;
    int phase = 0, fractionBasis = 1, accuracy = 2;
    std::vector<PsuMixtureComponent> components;
    bool operator==(const PsuFluidDetails&) const = default;
};

// Lines 15 to 23, the pipe, are the pipe panel's share, the base PipePanelFields (which states the
// rules the two project formats share and where they differ); the friction model is FrictionModel.
struct PsuProject : PipePanelFields {
    // Output units in file order: delta P, delta H, velocity, vol. flow, mass flow, length,
    // diameter, perimeter, roughness, area.
    std::array<QString, kPsuOutputUnitCount> outputUnits;
    int unknown = 0;      // 0 pressure drop, 1 flow, 2 friction, 3 diameter, 4 length
    int unitSystem = 2;   // 0 English, 1 SI, 2 both; another number (-1: no choice made) chooses none
    int dpForm = 0;       // 0 typed as a head, 1 as a pressure difference
    PsuValue dp;
    int flowForm = 0;     // 0 velocity, 1 volumetric flow, 2 mass flow
    PsuValue flow;
    int fluidKind = 0;      // FluidType: 0 typed in, 1 database, 2 Databank compound, 3 Databank mixture
    QString fluidName = QStringLiteral("Unspecified");
    float temperature = 0, pressure = 0;
    PsuValue density, viscosity;
    float atmosphericPressure = 0, gravity = 0, laminarReynolds = 0, turbulentReynolds = 0;
    // The viscosity model (fluids::ViscosityModelCode) and its lines: the pulp type of the paper
    // stocks, two constants with their units (Duffy: the second is the correction, applied when
    // above 0; Brecht & Heller: one constant).
    int viscosityModel = 0;
    int pulpType = 0;
    std::array<float, 2> constants{};
    std::array<QString, 2> constantUnits;
    QString totalLosses;
    QString fittings;  // the loss input string
    PsuFluidDetails fluidDetails;  // written for fluid kinds 1 to 3

    bool operator==(const PsuProject&) const = default;
};

// Throws kaw::RunTimeError as described above; nothing else.
PsuProject ReadPsuProject(const QByteArray& bytes);
// CR LF line ends, the last line empty.
QByteArray WritePsuProject(const PsuProject& project);

// The index of the saved fluid among the texts of a fluid list: the item equal to the name first,
// then the first item that begins with it (the list's own find); -1 when none or the name is empty.
int FindSavedFluidItem(const QStringList& items, const QString& name);

}  // namespace kaw::pipesizing
