#pragma once
// The read interface between the compressible solver and the window that holds its choices.
//
// During a run the solver reads a few controls of the compressible pipe-sizing window directly:
// which flow input is chosen (OPT_Flow), the unknown (opt_Unknown), whether the assigned-flow
// temperature is a stagnation value (OPT_TemperatureType), the target flow of the friction,
// diameter and length drivers (TXT_Flow with CMB_FlowUnits) and, in the diameter iteration, the
// relative roughness (CMB_RoughnessType with TXT_Roughness); the report and the along-the-pipe
// table read more of them afterwards. The interface itself lives with the model transfer in
// pipe/CompressibleWindowInputs.h (the transfer reads the same window); its names are used here
// as the solver's own.
#include "pipe/CompressibleWindowInputs.h"

namespace kaw::compressible {

using pipe::CompressibleBox;
using pipe::CompressibleCheck;
using pipe::CompressibleCombo;
using pipe::CompressibleInputValues;
using pipe::CompressibleOption;
using pipe::ICompressibleInputs;
using pipe::OutputUnitLabel;
using pipe::kCompressibleBoxCount;
using pipe::kCompressibleCheckCount;
using pipe::kCompressibleComboCount;
using pipe::kCompressibleOptionCount;
using pipe::kOutputUnitLabelCount;
using pipe::CompressibleBoxObjectName;
using pipe::CompressibleCheckObjectName;
using pipe::CompressibleComboObjectName;
using pipe::CompressibleOptionObjectName;
using pipe::OutputUnitDefaultCaption;
using pipe::OutputUnitLabelObjectName;
using pipe::SelectedOption;
using pipe::SelectedUnknown;

}  // namespace kaw::compressible
