#pragma once
// The program's compound estimator and the operations the rest of kaw calls on it: the three
// property operations, the data-version check, the compound list, the range messages and the
// loading of a model's Databank components.
#include "compound/CompoundEstimator.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace kaw::compound {

// The one estimator of the program; its state lasts between calls.
CompoundEstimator& Estimator();

// The three operations on Estimator(), in the order callers use them.
bool DatabankLoad(const QString& dataFolder, const std::vector<int>& numbers, int count);
int DatabankSetMixture(const FractionArray& fractions, int count, int column, int unused = 0);
double DatabankProperty(int code, double pressure, double temperature, int valueType, int& rangeError, int phase);
// Whether the 0 that the last DatabankProperty returned is no value (CompoundEstimator::LastValueMissing).
bool DatabankValueMissing();

// The program's estimator reads the accuracy and fraction basis of fluids::SystemData at every
// property call, and the free DatabankProperty leaves the violated limit of a range error in the
// program-wide GLOBAL block (DatabankLowerTempLimit ... DatabankUpperPressureLimit), where
// FormatDatabankRangeError reads it. The version check reads GLOBAL.RequiredDatabankVersion and
// may clear GLOBAL.DatabankAvailable; messages carry GLOBAL.ProgramTitle.

// The Databank data folder: the current path of the search path DatabankDataPath
// (GLOBAL.PathObjects[7]); before the control file is read, "cp data files" in the program folder.
// A provider, when set, overrides both (tests point it at their own data).
QString DatabankDataFolder();
void SetDatabankDataFolderProvider(std::function<QString()> provider);

// --- Data version ---
// The installed data version: the first line of "cp_ver.txt"; "1" when it or "CP30.DTR" is missing.
QString ReadDatabankDataVersion();
// Clears DatabankAvailable when the installed major or minor number differs from the required one,
// or the version text is not a version.
void CheckDatabankDataVersion();

// --- Compound list ---
struct DatabankCompoundEntry {
    QString Name, Formula, Synonym1, Synonym2, Structure;
};
// Entries 1 ... 750 (index 0 unused); empty after a failed load.
const std::vector<DatabankCompoundEntry>& DatabankCompounds();
int DatabankCompoundCount();
void LoadDatabankCompoundList();

// --- Range messages ---
// Writes the message of range error 1 ... 4 into message (other codes leave it); with show not 0
// the message is also shown with the critical icon under ProgramTitle.
void FormatDatabankRangeError(int code, QString& message, int show);

// --- Components of a model ---
// What the loader reads of a model fluid (a CFluid of the system data).
struct DatabankMixtureItem {
    QString Fluidname;
    int Fluid_IR = 0;
    float MixtureFraction = 0;
};
struct DatabankModelFluid {
    QString Fluidname;
    int CPFluid_IR = 0;
    std::vector<DatabankMixtureItem> CPMixture;  // empty for a single compound
};
struct DatabankComponentList {
    int Count = 0;
    std::vector<QString> Names, Aliases;  // 1 ... Count
    std::vector<int> Numbers;             // 1 ... Count
};
const DatabankComponentList& DatabankComponents();

constexpr int kMaxDatabankComponents = 50;
constexpr int16_t kTooManyDatabankComponents = -19;  // the compressible solver's status

// Collects the Databank components of model fluids first ... last (1-based indexes into fluids),
// drops repeated names and loads them from DatabankDataFolder(). More than 50 distinct components
// load nothing and set solverStatusCode to -19. Returns whether the components were loaded.
bool LoadDatabankComponents(const std::vector<DatabankModelFluid>& fluids, int first, int last,
                            const std::function<QString(const QString&)>& getFluidAlias, int16_t& solverStatusCode);
// The same for the model fluids first ... last of fluids::SystemData, with fluids::GetFluidAlias.
bool LoadDatabankComponents(int first, int last, int16_t& solverStatusCode);

}  // namespace kaw::compound
