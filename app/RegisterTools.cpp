// The tools built into kaw: the one place that registers each tool. The work that builds a tool
// adds its line here and links its window library to kaw_launcher (app/CMakeLists.txt); its
// launcher tile is then enabled.
#include "app/RegisterTools.h"
#include "calculators/ui/FrictionForm.h"
#include "calculators/ui/ReynoldsForm.h"
#include "calculators/ui/ZIDForm.h"
#include "compressible/ui/CPSU_PipeForm.h"
#include "flowmap/ui/FlowMap_form.h"
#include "heattransfer/ui/ZORO_Condensation.h"
#include "heattransfer/ui/ZORO_FreeConv.h"
#include "heattransfer/ui/ZORO_ForConEx.h"
#include "heattransfer/ui/ZORO_ForConv1.h"
#include "heattransfer/ui/ZORO_Launcher.h"
#include "pipesizing/PSU_PipeForm.h"
#include "shell/ui/ToolRegistry.h"
#include "units/ui/UnitCnvt_MainForm.h"

namespace kaw::app {

void RegisterBuiltTools() {
    using shell::RegisterTool;
    using shell::Tool;
    RegisterTool(Tool::CompressiblePipeSizing, [] { return new compressible::CPSU_PipeForm; });
    RegisterTool(Tool::IncompressiblePipeSizing, [] { return new pipesizing::PSU_PipeForm; });
    RegisterTool(Tool::FrictionFactor, [] { return new calculators::FrictionForm; });
    RegisterTool(Tool::Reynolds, [] { return new calculators::ReynoldsForm; });
    RegisterTool(Tool::FlowMeter, [] { return new calculators::ZIDForm; });
    RegisterTool(Tool::HeatTransfer, [] { return new heattransfer::ZORO_Launcher; });
    heattransfer::RegisterCalculator(heattransfer::Calculator::ExternalFlow, [] { return new heattransfer::ZORO_ForConEx; });
    heattransfer::RegisterCalculator(heattransfer::Calculator::InternalFlow, [] { return new heattransfer::ZORO_ForConv1; });
    heattransfer::RegisterCalculator(heattransfer::Calculator::Condensation, [] { return new heattransfer::ZORO_Condensation; });
    heattransfer::RegisterCalculator(heattransfer::Calculator::FreeConvection, [] { return new heattransfer::ZORO_FreeConv; });
    RegisterTool(Tool::FlowMap, [] { return new flowmap::FlowMap_form; });
    RegisterTool(Tool::UnitConverter, [] { return new units::UnitCnvt_MainForm; });
}

}  // namespace kaw::app
