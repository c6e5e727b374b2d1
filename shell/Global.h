#pragma once
// GLOBAL: the program-wide variables of kaw. One instance for the whole run; every window, module
// and class reads and assigns the members directly (kaw::shell::GLOBAL.MessageTitle = ...).
//
// It holds what every tool shares: titles, separators, the unit-system choice, dialog and cancel
// flags, paths. A tool's own working state (the heat-transfer graph arrays and print set-up, the
// flow-map curves) lives in the tool's folder.
//
// Types follow the original block: text -> QString, 16-bit integer -> int16_t, 32-bit integer ->
// int32_t, single -> float, double -> double, truth value -> bool. Every member starts empty
// (texts "", numbers 0, truth values false, no objects) except those given a start value below.
// The start-up sequence sets HelpFilePath, RunningCompiled, the product strings, the separators
// (GetLocaleSeparators), GeneralDebugFlag and PathObjects (ReadControlFile).
#include "shell/PathObj.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kaw::shell {

// Our help file, relative to the program folder (HTML, shown by platform/Help).
inline constexpr const char* kHelpFileName = "help/KAW.html";

// File title and full path of one pipe-sizing window's current project ("" or "Untitled": none).
struct ProjectFile {
    QString ProjectFileTitle;
    QString ProjectFileName;
};

struct GlobalVariables {
    // --- Shell and product --------------------------------------------------------------------
    QString HelpFilePath;                      // program folder + "/" + kHelpFileName (start-up)
    bool RunningCompiled = true;               // true: handlers trap run-time errors and go on
    std::array<std::shared_ptr<CPathObj>, 13> PathObjects;  // index 7: the Databank data folder
    int32_t GeneralDebugFlag = 0;              // 5: ReadControlFile writes its trace
    QString MessageTitle = QStringLiteral("Velmora");        // the active tool's message title (ToolRegistry.h)
    QString ProgramTitle = QStringLiteral("QVX Velmora");    // title of the helpers' boxes, about box
    QString ProductVersionName = QStringLiteral("Velmora 2.0");
    QString ProgramCaption = QStringLiteral("QVX Velmora 2.0");  // launcher caption
    // The locale's separators, one character each; GetLocaleSeparators sets them at start-up.
    // They start as "." and "," so that the helpers behave sensibly before start-up has run.
    QString DecimalSeparator = QStringLiteral(".");
    QString ThousandsSeparator = QStringLiteral(",");

    // --- Units ----------------------------------------------------------------------------------
    int16_t UnitSystemOption = 0;  // 0 both, 1 English, 2 SI

    // --- Dialog results -------------------------------------------------------------------------
    int16_t CancelFlag = 0;    // 0 go on, -1 cancelled
    int16_t DialogResult = 0;  // 0 accepted, -1 cancelled

    // --- Working variables shared by several windows (carry nothing between operations) ---------
    float ScratchFactor = 0.0f;
    QString MessageText;
    int16_t LoopIndex = 0;

    // --- Fluids and Databank --------------------------------------------------------------------
    float EquationTemperature = 0.0f;
    float DatabankUpperTempLimit = 0.0f;      // degR
    float DatabankLowerTempLimit = 0.0f;      // degR
    float DatabankUpperPressureLimit = 0.0f;  // psia
    float DatabankLowerPressureLimit = 0.0f;  // psia
    int16_t DatabankAvailable = 1;            // 0 after a failed data-version check
    QString RequiredDatabankVersion;          // "1.2" once the fluid dialog has set it
    int16_t DatabaseFluidCount = 0;

    // --- Database files -------------------------------------------------------------------------
    QString UserFluidDatabaseFile;            // "KAW_user2.dat" in the user folder
    QString NetworkFluidDatabaseFile;         // "KAW_net.dat"
    QString UserCompressibleDatabaseFile;     // "KAWcomp_user2.dat" in the user folder
    QString NetworkCompressibleDatabaseFile;  // "KAWcomp_net.dat"
    QString InternalDatabaseFile;             // "KAW2.dat" in the program folder

    // --- Pipe-sizing projects -------------------------------------------------------------------
    ProjectFile IncompressibleProject;  // the incompressible window's pair
    ProjectFile CompressibleProject;    // the compressible window's pair
};

// The one instance.
extern GlobalVariables GLOBAL;

// Sets the start values that depend on the machine: HelpFilePath from the program folder and the
// locale's separators. The start-up sequence calls it first; tests may call it again.
void InitialiseGlobals();

}  // namespace kaw::shell
