// PSU_PipeForm: the File menu's New and Exit, what Open does after the file, and the mapping of
// the controls to and from the ".psu" project value (PsuProject.h); the core opens and saves the
// file (PipeSizingWindow). Numbers typed into boxes are written with "." and no grouping whatever
// the locale.
#include "pipesizing/PSU_PipeForm.h"

#include "fluids/SystemData.h"
#include "pipesizing/AddLossPipeForm.h"
#include "pipesizing/PSU_FluidPropertiesForm.h"
#include "pipesizing/PipePanel.h"
#include "platform/ComboBox.h"
#include "platform/OptionArray.h"
#include "shell/Global.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace kaw::pipesizing {

using platform::ComboBox;
using shell::GLOBAL;
using fluids::SystemData;

namespace {

fluids::CFluid& SystemFluid() {
    if (SystemData.Fluids.size() < 2) SystemData.Fluids.resize(2);
    if (!SystemData.Fluids[1]) SystemData.Fluids[1] = std::make_shared<fluids::CFluid>();
    return *SystemData.Fluids[1];
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Writing

PsuProject PSU_PipeForm::CurrentProject() const {
    PsuProject project;
    for (int i = 0; i < kPsuOutputUnitCount; ++i) project.outputUnits[i] = OutputUnitLabel(OutputUnitLabelNames()[i]);
    project.unknown = SelectedIncompressibleUnknown();
    project.unitSystem = MNU_OptionsEnglish->isChecked() ? 0 : MNU_OptionsSI->isChecked() ? 1 : MNU_OptionsBoth->isChecked() ? 2 : -1;
    auto firstSet = [](const platform::OptionArray* options) {
        for (int i = 0; i < options->Count(); ++i)
            if (options->Button(i)->isChecked()) return i;
        return 0;
    };
    const PipePanel& p = *panel_;
    project.dpForm = firstSet(OPT_DP);
    project.dp = BoxValue(TXT_DP, CMB_DP);
    project.flowForm = firstSet(OPT_Flow);
    project.flow = BoxValue(TXT_Flow, CMB_FlowUnits);
    static_cast<PipePanelFields&>(project) = p.ProjectFields();

    const fluids::CFluid* fluid = SystemData.Fluids.size() > 1 ? SystemData.Fluids[1].get() : nullptr;
    project.fluidKind = fluid ? fluid->FluidType : 0;
    project.fluidName = fluid ? fluid->Fluidname : QStringLiteral("Unspecified");
    project.temperature = SystemData.Temperature;
    project.pressure = SystemData.Pressure;
    project.density = BoxValue(TXT_Density, CMB_DensityUnits);
    project.viscosity = BoxValue(TXT_Viscosity, CMB_ViscosityUnits);
    project.atmosphericPressure = SystemData.AtmosphericPressure;
    project.gravity = SystemData.Gravity;
    project.laminarReynolds = SystemData.LaminarFlowReynolds;
    project.turbulentReynolds = SystemData.TurbulentFlowReynolds;

    const fluids::CViscosityModel* model = SystemData.ViscosityModel.get();
    project.viscosityModel = model ? model->ViscosityModel() : 0;
    if (model) {
        switch (project.viscosityModel) {
        case fluids::kPaperStockDuffy:
        case fluids::kPowerLaw:
        case fluids::kBinghamPlastic:
            project.constants[1] = model->ViscosityConstant(2);
            project.constantUnits[1] = model->ViscosityConstantUnits(2);
            [[fallthrough]];
        case fluids::kPaperStockBrechtHeller:
            project.pulpType = model->PulpType;
            project.constants[0] = model->ViscosityConstant(1);
            project.constantUnits[0] = model->ViscosityConstantUnits(1);
            break;
        default: break;
        }
    }
    project.totalLosses = BoxNumberForFile(p.TXT_TotalLosses->text());
    project.fittings = CurrentLossInputString();
    PSU_FluidPropertiesForm::FillProjectFluid(project);
    return project;
}

QByteArray PSU_PipeForm::ProjectText() const { return WritePsuProject(CurrentProject()); }

// ---------------------------------------------------------------------------------------------
// Reading

// In the order of the file: each choice's click runs as it would for the user (a unit system
// refills the unit lists that the later units are looked up in).
void PSU_PipeForm::ApplyProject(const PsuProject& project) {
    PipePanel& p = *panel_;
    for (int i = 0; i < kPsuOutputUnitCount; ++i) SetOutputUnitLabel(OutputUnitLabelNames()[i], project.outputUnits[i]);

    if (project.unknown == OPT_Unknowns->Value())
        OPT_Unknowns_Click(project.unknown);
    else
        OPT_Unknowns->SetValue(project.unknown);

    switch (project.unitSystem) {
    case 0: MNU_OptionsEnglish_Click(); break;
    case 1: MNU_OptionsSI_Click(); break;
    case 2: MNU_OptionsBoth_Click(); break;
    default: break;
    }

    OPT_DP->SetValue(project.dpForm);
    ShowBoxValue(TXT_DP, CMB_DP, project.dp);

    if (project.flowForm == OPT_Flow->Value())
        OPT_Flow_Click(project.flowForm);
    else
        OPT_Flow->SetValue(project.flowForm);
    ShowBoxValue(TXT_Flow, CMB_FlowUnits, project.flow);

    p.ApplyProjectFields(project);

    // The fluid goes through the fluid properties dialog, which starts the model afresh and turns
    // the restored controls into the system data on its OK, once the rest of the file is read.
    PSU_FluidPropertiesForm& dialog = *FluidDialog();
    dialog.Form_Load(true);
    dialog.Form_Activate();
    dialog.ApplyProjectFluid(project);
    p.TXT_TotalLosses->setText(FileNumberForBox(project.totalLosses));
    p.SetCurrentLossInputString(project.fittings);
    dialog.BTN_OK_Click();
}

void PSU_PipeForm::ReadProject(const QByteArray& content) { ApplyProject(ReadPsuProject(content)); }

// ---------------------------------------------------------------------------------------------
// Commands

void PSU_PipeForm::MNU_FileNew_Click() {
    try {
        PipePanel& p = *panel_;
        p.ClearFittings();
        p.CMB_Material->SetListIndex(0);
        TXT_Flow->clear();
        p.TXT_Roughness->clear();
        p.CMB_Geometry->SetListIndex(0);
        p.TXT_InnerDiameter->clear();
        p.TXT_Length->clear();
        TXT_DP->clear();
        TXT_Density->clear();
        TXT_Viscosity->clear();
        LBL_FluidName->setText(QStringLiteral("Fluid Properties Not Defined"));
        SystemFluid().FluidType = fluids::kUnspecifiedFluid;
        // A new project starts the fluid and system data afresh, in the dialog too when it is loaded.
        fluids::SetDefaultSystemData(SystemData);
        if (fluidDialog_ && fluidDialog_->IsLoaded()) fluidDialog_->Form_Load(true);
        LST_Results->clear();
    } catch (const std::exception&) {
    }
    ForgetProjectFile();
}

void PSU_PipeForm::ProjectFileChanged() {
    GLOBAL.IncompressibleProject.ProjectFileName = ProjectFileName();
    GLOBAL.IncompressibleProject.ProjectFileTitle = ProjectFileTitle();
}

void PSU_PipeForm::ProjectOpened(bool read) {
    // A file that failed leaves the results and the fluid as the reading left them.
    if (!read) return;
    ResetResults();
    ShowSystemData();
}

void PSU_PipeForm::MNU_FileExit_Click() {
    // The fittings dialog goes with the window, and so does the fluid properties dialog (a child
    // of the window). Nothing is asked about unsaved changes.
    UnloadAddLossPipeForm(FittingsDialogKind::Incompressible);
    close();
}

}  // namespace kaw::pipesizing
