#pragma once
// The windows each tool's sweep must reach (window_sweep_test.cpp), by name (the form's
// objectName) and caption: a window that no longer opens (a command renamed, a recipe gone
// stale) fails its sweep, as does a window reached that its list does not name. One form opened
// under several captions (a curve fit for each property) is a window for each.
#include <vector>

namespace kaw::app::sweep {

struct SweptWindow {
    const char* name;
    const char* caption;
};
inline const std::vector<SweptWindow> kLauncherWindows = {
    {"MainForm", "QVX Velmora 2.0"},
    {"AboutForm", "About QVX Velmora"},
};
inline const std::vector<SweptWindow> kCompressibleWindows = {
    {"CPSU_PipeForm", "QVX Compressible Zudo Zarizi Vidazuz - [Untitled]"},
    {"CPSU_FluidEditListForm", "Fluid Database"},
    {"CPSU_FluidAddForm", "Add New Fluid"},
    {"CPSU_CurveFitForm", "Curve Fit Viscosity"},
    {"CPSU_CurveFitForm", "Curve Fit Conductivity"},
    {"CPSU_CurveFitForm", "Curve Fit Specific Heat"},
    {"CPSU_CurveFitForm", "Curve Fit Sonic Speed"},
    {"CPSU_FluidGraphForm", "Graph Parameter"},
    {"CPSU_MaterialEditForm", "Materials Database"},
    {"CPSU_MatNameForm", "Add Material Data"},
    {"CPSU_ImportMaterialForm", "Import Material Data File"},
    {"CPSU_ConvergenceForm", "Solution Control"},
    {"CPSU_OutputPrefForm", "Output Preferences"},
    {"CPSU_AboutForm", "About QVX Compressible Zudo Zarizi Vidazuz"},
    {"CPSU_AddLossPipeForm", "Select Fittings"},
    {"CPSU_CancelForm", "Calculating..."},
    {"CPSU_PipeResultsForm", "Internal Pipe Results"},
    {"CPSU_UnitChangeDetailedResultsForm", "Change Units"},
};
inline const std::vector<SweptWindow> kFrictionWindows = {
    {"FrictionForm", "Friction Factor Calculator"},
    {"Friction_HelpForm", "Friction Factor Calculator Info"},
    {"Friction_AboutForm", "About Friction Factor Calculator"},
    {"Friction_SaveAsForm", "Save Results to File"},
    {"Friction_ChartForm", "Moody Chart"},
};
inline const std::vector<SweptWindow> kHeatTransferWindows = {
    {"ZORO_Launcher", "Heat Transfer Coefficient Calculator"},
    {"ZORO_PrintSetup", "Print Setup"},
    {"ZORO_HelpForm", "Heat Transfer Coefficient Calculator Help"},
    {"ZORO_AboutForm", "About Heat Transfer Coefficient Calculator"},
    {"ZORO_Condensation", "ZORO Condensation"},
    {"ZORO_HelpForm", "Heat Transfer Coefficient Reference"},
    {"ZORO_TubeAngleInput", "Tube Geometry"},
    {"ZORO_HeatGraph", "Coefficient Graph"},
    {"ZORO_ForConEx", "ZORO External Flow"},
    {"ZORO_Velocity", "Velocity Help"},
    {"ZORO_ForConv1", "ZORO Internal Flow"},
    {"ZORO_AnnulusInput", "Pipe Annulus Geometry"},
    {"ZORO_ParallelPlateForm", "Parallel Plate Geometry"},
    {"ZORO_FreeConv", "ZORO Free Convection"},
};
inline const std::vector<SweptWindow> kIncompressibleWindows = {
    {"PSU_PipeForm", "QVX Zudo Zarizi Vidazuz - Untitled"},
    {"PSU_MaterialEditForm", "Materials Database"},
    {"PSU_MatNameForm", "Add Material Data"},
    {"PSU_ImportMaterialForm", "Import Material Data File"},
    {"PSU_OutputPrefForm", "Output Preferences"},
    {"PSU_AboutForm", "About QVX Zudo Zarizi Vidazuz"},
    {"PSU_FluidPropertiesForm", "System Properties"},
    {"NameForm", "Search for Fluid"},
    {"PSU_CreateMixtureForm", "Create Mixture"},
    {"PSU_CreateMixtureForm", "Edit Mixture"},
    {"PSU_SearchResultsForm", "Search Results"},
    {"PSU_AddLossPipeForm", "Select Fittings"},
};
inline const std::vector<SweptWindow> kFlowMeterWindows = {
    {"ZIDForm", "ZID - Nozzle, Orifice, & Venturi Sizer - [Untitled]"},
    {"ZID_AboutForm", "About ZID - ASME Nozzle, Orifice, & Venturi Sizer"},
    {"ZID_FlowCurveForm", "ZID - Flow Curve"},
    {"ZID_FlowGridForm", "ZID - Output Grid"},
};
inline const std::vector<SweptWindow> kReynoldsWindows = {
    {"ReynoldsForm", "Reynolds Number Calculator"},
    {"Reynolds_AboutForm", "About Reynolds Number Calculator"},
    {"Reynolds_SaveAsForm", "Save Results to File"},
};
inline const std::vector<SweptWindow> kFlowMapWindows = {
    {"FlowMap_form", "Two-Phase Flow Map"},
    {"FlowMap_AboutForm", "About Flow Regime Map Utility"},
    {"FlowMap_PlotWindow", "Flow Map Plot"},
};
inline const std::vector<SweptWindow> kUnitConverterWindows = {
    {"UnitCnvt_MainForm", "Thermal-Fluid Unit Converter"},
};
}  // namespace kaw::app::sweep
