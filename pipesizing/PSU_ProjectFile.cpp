// PSU_PipeForm: the File menu's project commands and the mapping of the controls to and from the
// ".psu" project value (PsuProject.h). Numbers typed into boxes are written with "." and no
// grouping whatever the locale.
#include "pipesizing/PSU_PipeForm.h"

#include "pipesizing/AddLossPipeForm.h"

#include "fluids/SystemData.h"
#include "pipesizing/PSU_FluidPropertiesForm.h"
#include "pipesizing/PipePanel.h"
#include "pipesizing/PipeWindowCommands.h"
#include "platform/AtomicSave.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "core/RunTimeError.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/ui/WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace kaw::pipesizing {

using platform::ComboBox;
using shell::GLOBAL;
using fluids::SystemData;

namespace {

constexpr const char* kPsuFilter = "Pipe Size Util. (*.psu)|*.psu";
constexpr const char* kPsuOpenFilter = "Pipe Size Util. (*.psu)|*.psu|All (*.*)|*.*";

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
    projectFileName_.clear();
    projectFileTitle_.clear();
    GLOBAL.IncompressibleProject.ProjectFileName.clear();
    GLOBAL.IncompressibleProject.ProjectFileTitle.clear();
    SetCaptionForProject();
}

void PSU_PipeForm::MNU_FileOpen_Click() {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::Open;
    request.title = QStringLiteral("Open PSU Input");
    request.filter = platform::QtFilterFromPipeFilter(QString::fromLatin1(kPsuOpenFilter));
    request.parent = this;
    const platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    if (!answer.accepted) return;

    MNU_FileNew_Click();
    projectFileName_ = answer.path;
    projectFileTitle_ = QFileInfo(answer.path).fileName();
    GLOBAL.IncompressibleProject.ProjectFileName = projectFileName_;
    GLOBAL.IncompressibleProject.ProjectFileTitle = projectFileTitle_;
    SetCaptionForProject();
    const QString failure = ReadProjectFile(answer.path, [this](const QByteArray& content) { ReadProject(content); });
    if (!failure.isEmpty()) {
        // A project that could not be read is not the window's project: a later Save asks for a
        // name instead of writing the partial inputs over the file.
        projectFileName_.clear();
        projectFileTitle_.clear();
        GLOBAL.IncompressibleProject.ProjectFileName.clear();
        GLOBAL.IncompressibleProject.ProjectFileTitle.clear();
        SetCaptionForProject();
        platform::SetDefaultPointer();
        platform::ShowMessage(QStringLiteral("The following error occurred while opening file:\r\n\r\n      ") + failure,
                              GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    ResetResults();
    ShowSystemData();
}

void PSU_PipeForm::ReportSaveFailure(const QString& description) {
    platform::SetDefaultPointer();
    platform::ShowMessage(QStringLiteral("The following error occurred while saving to disk:\r\n\r\n      ") + description,
                          GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Information);
}

bool PSU_PipeForm::WriteTextFile(const QString& path, const QByteArray& bytes, QString* error) const {
    const QString cause = platform::SaveTextFileAtomically(path, bytes);
    if (!cause.isEmpty() && error) *error = cause;
    return cause.isEmpty();
}

void PSU_PipeForm::MNU_FileSave_Click() {
    if (projectFileName_.isEmpty()) {
        MNU_FileSaveAs_Click();
        return;
    }
    QString error;
    bool written = false;
    {
        platform::BusyCursor busy;
        written = WriteTextFile(projectFileName_, ProjectText(), &error);
    }
    if (!written) ReportSaveFailure(error);
}

void PSU_PipeForm::MNU_FileSaveAs_Click() {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::SaveAs;
    request.title = QStringLiteral("Save Input As");
    request.filter = platform::QtFilterFromPipeFilter(QString::fromLatin1(kPsuFilter));
    request.confirmOverwrite = true;
    request.parent = this;
    const platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    if (!answer.accepted) return;
    QString path = answer.path;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".psu");
    projectFileName_ = path;
    projectFileTitle_ = QFileInfo(path).fileName();
    GLOBAL.IncompressibleProject.ProjectFileName = projectFileName_;
    GLOBAL.IncompressibleProject.ProjectFileTitle = projectFileTitle_;
    SetCaptionForProject();
    MNU_FileSave_Click();
}

void PSU_PipeForm::MNU_FileExit_Click() {
    // The fittings dialog goes with the window, and so does the fluid properties dialog (a child
    // of the window). Nothing is asked about unsaved changes.
    UnloadAddLossPipeForm(FittingsDialogKind::Incompressible);
    close();
}

}  // namespace kaw::pipesizing
