#pragma once
// The edits of the materials editor on a tool's pipe-material list, and the reading of a material
// import file. Plain values only: the windows (PSU_MaterialEditForm, PSU_ImportMaterialForm) take
// their selections and typed values, call these and save.
//
// A list is the 1-based array of fluids/PipeMaterials.h (element 0 unused) with its 16-bit count.
// Names (Material, Size, Type) are compared exactly: case counts, nothing is trimmed. A name is
// stored as StoredMaterialName makes it, so that it reads back from the user file as it was
// stored. Every edit keeps list.size() == count + 1.
#include "fluids/PipeMaterials.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kaw::pipesizing {

using MaterialList = std::vector<fluids::MaterialRecord>;

// The side of a pipe-sizing tool whose list an editor works on.
enum class MaterialSide { Incompressible, Compressible };

// PsuMaterials / CpsuMaterials with their counts, and their writers (SavePsuUserMaterials ...).
MaterialList& SideMaterials(MaterialSide side);
int16_t& SideMaterialCount(MaterialSide side);
bool SaveSideMaterials(MaterialSide side);

// A typed or imported name as it is stored: commas and line breaks turned into blanks (they would
// break the record line), then the blanks at both ends removed (the record reader trims its fields).
QString StoredMaterialName(const QString& text);

// The names of the built-in materials, which no user entry may take.
bool IsReservedMaterialName(const QString& name);  // exact: "Ductile Iron", "PVC", "Steel"

// The number text of the editor's readouts: at most seven significant digits, "." whatever the
// locale, a 0 before the point below 1, exponent form below 1E-4 and from 1E+7 ("1.5E-05").
QString MaterialNumberText(float value);
// The same text with the locale's decimal separator: what the editor writes into a box that is
// read back with TextToSingle.
QString MaterialBoxText(float value);

// The roughness readout of an entry: codes 0..4 of FrictionModel (0..3 of
// CompressibleFrictionModel, no Hazen-Williams factor); nullopt for any other code, whose caption
// stays as it was.
std::optional<QString> RoughnessCaption(const fluids::MaterialRecord& record, bool compressible);

// Stable ascending sort of entries 1..count on "Material Size Type" (each trimmed, joined by one
// blank), compared UTF-16 unit by unit: upper case before lower case, sizes as text
// ("1" < "1/2" < "10" < "2"). Equal keys keep their order.
void SortMaterialRecords(MaterialList& list, int count);

// Index of the entry with these three names: the highest (FromEnd) or lowest (FromStart); 0 when
// none.
int FindMaterialFromEnd(const MaterialList& list, int count, const QString& material, const QString& size,
                        const QString& type);
int FindMaterialFromStart(const MaterialList& list, int count, const QString& material, const QString& size,
                          const QString& type);

// Each material once, in list order, with its read-only mark: the Source of its first entry, or 2
// when any entry of it is built-in (a user entry never lifts a built-in material's mark).
std::vector<std::pair<QString, int16_t>> DistinctMaterials(const MaterialList& list, int count);
// The sizes of a material, each once, in list order.
QStringList MaterialSizes(const MaterialList& list, int count, const QString& material);
// The types of a material and size in list order, one per entry (duplicates kept).
QStringList MaterialTypes(const MaterialList& list, int count, const QString& material, const QString& size);

// Appends a user entry (Source 0; its names as StoredMaterialName makes them) and sorts.
// False, with nothing changed, when the 16-bit count is full.
bool AppendUserMaterial(MaterialList& list, int16_t& count, fluids::MaterialRecord record);

// Renames: every entry of the material / every entry of the material's size / the first entry
// with the three names. The new name is stored as StoredMaterialName makes it. Sorts when anything changed; returns the number of entries renamed.
int RenameMaterial(MaterialList& list, int count, const QString& from, const QString& to);
int RenameSize(MaterialList& list, int count, const QString& material, const QString& from, const QString& to);
int RenameType(MaterialList& list, int count, const QString& material, const QString& size, const QString& from,
               const QString& to);

// Deletes: every entry of the material / of the material's size, keeping the others' order; the
// last entry with the three names. Sorts; returns the number of entries removed.
int DeleteMaterial(MaterialList& list, int16_t& count, const QString& material);
int DeleteSize(MaterialList& list, int16_t& count, const QString& material, const QString& size);
int DeleteType(MaterialList& list, int16_t& count, const QString& material, const QString& size, const QString& type);

// The new roughness model, value and unit for the user entries (Source 0) of the material
// (wholeMaterial) or of the material, size and type. Returns the number of entries changed.
int ChangeRoughness(MaterialList& list, int count, const QString& material, const QString& size, const QString& type,
                    bool wholeMaterial, int16_t roughnessType, float roughness, const QString& roughnessUnits);

// ---- the import file -------------------------------------------------------------------------

// The lines of an import file: UTF-8 when the bytes are valid UTF-8, else Latin-1; CR LF, CR or LF
// end a line; a line break at the end of the file starts no further line.
QStringList ImportFileLines(const QByteArray& bytes);

// The four fields of one import line, after trimming the line: fields 1..3 as they stand between
// delimiters, field 4 the trimmed rest. A line with fewer delimiters has empty trailing fields.
struct ImportFields {
    QString material, size, type, diameter;
};
ImportFields SplitImportLine(const QString& line, QChar delimiter);

// What the import window applies to every entry of the file.
struct ImportSettings {
    QChar delimiter = u',';
    QString diameterUnits;
    float roughness = 0;  // absolute roughness, in roughnessUnits
    QString roughnessUnits;
};

// The entry of one line: a user entry with absolute roughness; the names as StoredMaterialName
// makes them (trimmed), then "_A" appended to a reserved material name. The diameter is read
// with "." as decimal point whatever the locale (the file is data, and a comma may be its
// delimiter). nullopt when the diameter is not greater than 0 (a blank line among them).
std::optional<fluids::MaterialRecord> ImportMaterialLine(const QString& line, const ImportSettings& settings);

}  // namespace kaw::pipesizing
