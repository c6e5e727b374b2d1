#pragma once
// Carrying the compressible window's pipe inputs into the model's pipe record, and the small
// steps the window takes around a calculation.
//
// The window re-creates ModelPipes with one record before each calculation; its set-up by unknown
// then calls the four transfers in the order geometry, length, roughness, heat transfer and fills
// the remaining fields itself. Nothing here converts units: every value goes into the record as
// typed, with its unit name beside it, and the solver converts. An empty box is not an error: it
// gives the number 0 with the unit "None" (the extra dimensions of a cylindrical pipe are -1).
// Numbers are read with shell::TextToSingle (both flags off), except the roughness, which takes
// the leading number of its box (shell::ParseLeadingNumber: blanks anywhere ignored, "1 2" reads
// 12 and "1,5" reads 1).
//
//   rec = CompressiblePipeRecord{};
//   TransferGeometryToModel(window, rec); TransferLengthToModel(window, rec);
//   TransferRoughnessToModel(window, rec); TransferHeatTransferToModel(window, rec);
#include "pipe/CompressibleModel.h"
#include "pipe/CompressibleWindowInputs.h"

#include <QString>

namespace kaw::pipe {

// The message title of the compressible tool.
inline constexpr const char* kCpsuToolTitle = "QVX Compressible Zudo Zarizi Vidazuz";

// ID, IDUnits, Geometry, Size, PipeType and the two extra dimensions with their units. Returns 0.
float TransferGeometryToModel(const ICompressibleInputs& window, CompressiblePipeRecord& pipe);
// Length and LengthUnits. Returns 0.
float TransferLengthToModel(const ICompressibleInputs& window, CompressiblePipeRecord& pipe);
// Roughness, RoughnessUnits and RoughnessType. A roughness beyond the range of a Single keeps the
// record's previous roughness (the other fields are still written).
void TransferRoughnessToModel(const ICompressibleInputs& window, CompressiblePipeRecord& pipe);
// HeatTransferModel, HeatTransferValue/Units, AmbientTemperature/Units, AddInternalConvection.
void TransferHeatTransferToModel(const ICompressibleInputs& window, CompressiblePipeRecord& pipe);

// The results heading of an unknown: "Unknown Delta P:", "Unknown Flow Rate:",
// "Unknown Friction:", "Unknown Diameter:", "Unknown Length:"; "" for any other index.
QString CompressibleUnknownHeading(int unknown);
// The heading of the window's selected unknown (SelectedUnknown of CompressibleWindowInputs.h).
QString CompressibleUnknownHeading(const ICompressibleInputs& window);

// The compressible window's first load step: GLOBAL.MessageTitle = kCpsuToolTitle,
// GLOBAL.RunningCompiled = runningCompiled (the window passes !InDesignEnvironment(itself)), and
// the solution-control settings back to the length march (method 3) with 20 segments.
void InitCompressiblePipeSizer(SolutionControlSettings& settings, bool runningCompiled = true);

}  // namespace kaw::pipe
