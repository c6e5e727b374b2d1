#pragma once
// The compressible tool's fluids: one CompressibleFluidRecord per line in the "[Fluid List]" of
// the user file "KAWcomp_user2.dat" (per-user folder), the network file "KAWcomp_net.dat" and the
// built-in "KAW_Comp2.DAT" (program folder). Temperatures of a record, and the variable T of every
// polynomial, are in TemperatureUnits; each polynomial is a + bT + cT^2 + dT^3 + eT^4.
#include "shell/RecordFields.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kaw::fluids {

inline constexpr const char* kSteamLibraryName = "Steam Library";
inline constexpr float kNoReferenceEnthalpy = 1.1e30f;

struct CompressibleFluidRecord {
    QString Name;
    QString TemperatureUnits;
    float MaxTemp = 0;
    float MinTemp = 0;
    QString ViscosityUnits;
    std::array<float, 5> ViscosityCoefficients{};
    QString ViscosityRawDataFile;
    QString SpecificHeatUnits;
    std::array<float, 5> SpecificHeatCoefficients{};
    QString SpecificHeatRawDataFile;
    QString ConductivityUnits;
    std::array<float, 5> ConductivityCoefficients{};
    QString ConductivityRawDataFile;
    QString SonicSpeedUnits;
    std::array<float, 5> SonicSpeedCoefficients{};
    QString SonicSpeedRawDataFile;
    QString EnthalpyUnits;
    QString Pressure_EnthalpyUnits;
    std::array<std::array<float, 5>, 10> EnthalpyCurveCoefficients{};  // curve 1..10 at [0..9]
    std::array<float, 10> EnthalpyCurvePressure{};
    std::array<QString, 10> EnthalpyCurveRawDataFile;
    float RefTemperature = 0;
    float RefEnthalpy = 0;  // kNoReferenceEnthalpy: none given
    float MolecularWeight = 0;
    float Z = 0;
    float Tc = 0;
    QString TcUnits;
    float Pc = 0;
    QString PcUnits;
    float AcentricFactor = 0;
    int16_t EnthalpyModel = 0;
    int16_t EquationOfState = 0;
    int16_t SonicSpeedModel = 0;
};

// Element of CompressibleFluids.
struct CompressibleFluidListEntry {
    QString Name;
    int16_t Spare = 0;
    int16_t Source = 0;  // 0 user file, 1 network file, 2 built-in file
};

// The fluids of the open compressible project, by project fluid number (element 0 unused).
extern std::vector<std::shared_ptr<CompressibleFluidRecord>> ProjectFluids;
extern int16_t NumberOfProjectFluids;

// Entries 1..NumberOfCompressibleFluids (element 0 stays empty): user, network, built-in fluids.
extern std::vector<CompressibleFluidListEntry> CompressibleFluids;
extern int16_t NumberOfCompressibleFluids;

// Sets UserCompressibleDatabaseFile (user folder "KAWcomp_user2.dat") and
// NetworkCompressibleDatabaseFile (program folder "KAWcomp_net.dat").
void SetCpsuDatabasePaths();
// Program folder + "KAW_Comp2.DAT".
QString BuiltInCompressibleDatabaseFile();

// The policy of the record line: "," between fields, written ", "; a separator at the line end is
// followed by an empty field; fields trimmed; a blank number field reads as 0; a field that does
// not convert, or one missing, fails the whole record; whole numbers |x| <= 32767 rounded half
// away from zero; numbers with seven digits and no zero before the point (.5, 1.1E+30).
inline constexpr shell::RecordPolicy kCompressibleRecordPolicy{.written = ", ",
                                                              .lastSeparator = shell::LastSeparator::StartsField,
                                                              .emptyNumber = shell::EmptyNumber::GivesZero,
                                                              .wholeNumbers = shell::WholeNumbers::NearestAway,
                                                              .numbers = shell::NumberForm::SevenNoLeadingZero};

// The record line: Name and 115 fields, each preceded by ", ".
QString BuildCompressibleFluidRecord(const CompressibleFluidRecord& record);
// Reads the 115 fields after Name from `fields` (the rest of a record line, starting at its first
// field) into the record. False, with the record unchanged, when a field is missing or a number
// field is not a number.
bool InputCompressibleFluidRecord(const QString& fields, CompressibleFluidRecord& record);
// Looks the fluid up by name (trimmed, any case) in the file of source 0, 1 or 2 and fills the
// record (only Name for "Steam Library"). False when not found; the record is then unchanged.
bool FindCompressibleFluid(const QString& name, CompressibleFluidRecord& record, int source);
// True when one of entries 1..count has the name, ignoring case.
bool IsFluidNameInList(const QString& name, const std::vector<CompressibleFluidListEntry>& list, int count);

void LoadCompressibleFluidList();
// LoadCompressibleFluidList, then LoadCpsuMaterials.
void LoadCpsuDatabases();
// Empties CompressibleFluids and CpsuMaterials, then LoadCpsuDatabases.
void ReloadCpsuDatabases();
// Appends the record to the user file. A failure reloads the lists and shows
// "Error adding custom fluid to database:" with its cause; false then.
bool AddCompressibleFluidToDatabase(const CompressibleFluidRecord& record);
// Removes every record of the name (trimmed, any case) from the user file. A missing user file or
// section changes nothing (true); a malformed section or a failed write is reported with
// "Error deleting custom fluid from database:" and its cause, the file unchanged (false).
bool DeleteCompressibleFluid(const QString& name);
// A change or rename of a user fluid in one rewrite of the user file: every record of oldName
// (trimmed, any case) leaves the "[Fluid List]" section and the record follows as its last one, so
// the fluid is never in no file. A missing file, a malformed section or a failed write shows
// "Error adding custom fluid to database:" with its cause and leaves the file as it was (false);
// the in-memory lists are not touched either way.
bool ReplaceCompressibleFluidInDatabase(const QString& oldName, const CompressibleFluidRecord& record);

// Name of a thermodynamic model: kind 1 equation of state, 2 enthalpy model, 3 sonic-speed model.
QString GetThermoModelText(int kind, int code);

}  // namespace kaw::fluids
