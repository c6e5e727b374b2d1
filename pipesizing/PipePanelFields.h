#pragma once
// The pipe panel's share of a project file, as one value: what the ".psu" file of the
// incompressible window and the ".cps" file of the compressible window both hold for the pipe.
// PsuProject and CpsProject hold it as their base; the panel puts it into its controls
// (PipePanel::ApplyProjectFields) and reads it back (PipePanel::ProjectFields), so both windows
// map the pipe through the same two functions. The value knows nothing of widgets.
//
// Both files keep these fields on consecutive lines in this order: the friction model, then the
// roughness and its unit; the geometry; the material, its size and its type; the inner diameter;
// the two non-cylindrical dimensions; the length. Both windows apply them with each selection
// running its handler as the user's choice would: the geometry; the material, then its size, then
// its type (each refills the list after it), all three passed over for the material
// "(Unspecified)" in any letter case; then the friction model, the roughness and its unit, and the
// inner diameter and its unit (after the type, so the saved values replace the ones the material
// entry put there: a project reopens to the pipe it saved); each non-cylindrical dimension with
// its unit, only when the value, trimmed, is not empty (both files ask for the trimmed test, and
// both readers trim the value before it); the length and its unit. A unit that its list does not
// hold leaves the list's selection as it was.
//
// Where the two formats differ, each reader and writer keeps its own rule (PsuProject.cpp,
// CpsProject.cpp):
//   friction model   ".psu": a signed index (" 3", "-1"), read as a number rounded to a whole
//                    one; ".cps": a plain index ("3", "-1"), read as a whole number ("Type
//                    mismatch" otherwise). Each window's list bounds it: five incompressible
//                    models, four compressible ones.
//   texts            each file quotes and trims its fields by its own record rules (kPsuPolicy, and
//                    the ".cps" reader's trimmed comma fields).
// Numbers typed into the boxes are kept as the texts of the file: "." as the decimal point and
// no grouping, whatever the locale (BoxNumberForFile, FileNumberForBox).
#include <QString>

namespace kaw::pipesizing {

inline constexpr const char* kUnspecifiedMaterial = "(Unspecified)";

// A typed value and the unit chosen beside it, as the file holds them.
struct ProjectValue {
    QString value;
    QString unit;
    bool operator==(const ProjectValue&) const = default;
};

struct PipePanelFields {
    int frictionModel = 0;  // the list index of CMB_RoughnessType, -1 none
    ProjectValue roughness;
    int geometry = 0;  // GeometryType 0..3, -1 none
    QString material = QString::fromLatin1(kUnspecifiedMaterial);
    QString size, type;  // not read when the material is "(Unspecified)"
    ProjectValue innerDiameter, nonCylinder1, nonCylinder2, length;

    bool operator==(const PipePanelFields&) const = default;
};

// True for the material "(Unspecified)", in any letter case.
bool IsUnspecifiedMaterial(const QString& material);

// The number boxes hold the user's number format (the locale's decimal and grouping separators);
// the file holds "." and no grouping in every locale, so a project opens with the same values on
// another machine. A text that is no number is kept as typed.
QString BoxNumberForFile(const QString& text);
QString FileNumberForBox(const QString& text);

}  // namespace kaw::pipesizing
