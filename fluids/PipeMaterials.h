#pragma once
// Pipe material lists of the two pipe-sizing tools. Each list is built from the "[Pipe Material
// List]" sections of the tool's user file (Source 0), its network file (Source 1) and the built-in
// "KAW2.dat" (Source 2), in that order; only the user's materials (Source 0) are written back.
//   incompressible: PsuMaterials  <- KAW_user2.dat, KAW_net.dat, KAW2.dat
//   compressible:   CpsuMaterials <- KAWcomp_user2.dat, KAWcomp_net.dat, KAW2.dat
#include "shell/RecordFields.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kaw::fluids {

struct MaterialRecord {
    QString Material;
    QString Size;           // nominal size
    QString Type;           // schedule or type
    float Diameter = 0;     // inside diameter, in DiameterUnits
    QString DiameterUnits;
    int16_t RoughnessType = 0;  // FrictionModel (incompressible) or CompressibleFrictionModel code
    float Roughness = 0;        // value of that model (absolute roughness in RoughnessUnits, ...)
    QString RoughnessUnits;
    int16_t Source = 0;  // 0 user file, 1 network file, 2 built-in file (1 and 2 are read-only)

    friend bool operator==(const MaterialRecord&, const MaterialRecord&) = default;
};

// Entries 1..count (element 0 stays empty). The editors may change entries in between loads.
extern std::vector<MaterialRecord> PsuMaterials;
extern int16_t NumberOfPsuMaterials;
extern std::vector<MaterialRecord> CpsuMaterials;
extern int16_t NumberOfCpsuMaterials;

// Program folder + "KAW2.dat".
QString BuiltInMaterialDatabaseFile();

// The policy of the record line: "," between fields, written ", "; a separator at the line end is
// followed by an empty field; fields trimmed; fields after the eighth are not read; a number field
// that is empty or does not convert, or a missing field, fails the record; the roughness type
// |x| <= 32767 rounded half away from zero; numbers printed with seven digits and no zero before
// the point.
inline constexpr shell::RecordPolicy kMaterialRecordPolicy{.written = ", ",
                                                          .lastSeparator = shell::LastSeparator::StartsField,
                                                          .emptyNumber = shell::EmptyNumber::Malformed,
                                                          .wholeNumbers = shell::WholeNumbers::NearestAway,
                                                          .numbers = shell::NumberForm::SevenNoLeadingZero};

// The record line: Material, Size, Type, Diameter, DiameterUnits, RoughnessType, Roughness,
// RoughnessUnits joined by ", "; a number is a sign position (blank or "-"), its text and a blank:
//   Steel, 1, 40,  1.049 , inches,  0 ,  .00015 , feet
QString BuildMaterialRecord(const MaterialRecord& record);
// Reads the eight fields of a record line; false when the line has fewer or a number field is not
// a number (the record is then unchanged).
bool ParseMaterialRecord(const QString& line, MaterialRecord& record);

// Appends the materials of one file's "[Pipe Material List]" to a list (for the loaders).
void AppendMaterialsFromFile(const QString& path, int16_t source, std::vector<MaterialRecord>& list, int16_t& count);

void LoadPsuMaterials();
void LoadCpsuMaterials();
// Empties PsuMaterials, then LoadPsuDatabases (the fluid list, then the materials).
void ReloadPsuDatabases();
int CountPsuUserMaterials();
int CountCpsuUserMaterials();
// Write the list's user materials (Source 0, in list order) into the tool's user file. A failure
// reloads the tool's lists and shows "Error adding custom pipe material to database:" with its
// cause; the user file keeps its old content. False then.
bool SavePsuUserMaterials();
bool SaveCpsuUserMaterials();

}  // namespace kaw::fluids
